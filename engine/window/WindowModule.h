#pragma once
#include <memory>
#include <string>

#include "engine/core/RuntimeModule.h"
#include "engine/input/PointerSample.h"
#include "engine/window/WindowLifecycle.h"

namespace Engine {

class Runtime;
class Window;

/// Connects the window to the frame loop: at the start of a frame it reads the window's events
/// (mouse and touch become pointer samples for the input system, closing the window asks the
/// runtime to quit, F12 saves a screenshot, size and focus changes reach the screen and the
/// components); at the end of the frame it shows the picture. Add it before the input system
/// so samples arrive in the frame they happened in.
class WindowModule : public RuntimeModule {
  public:
    /// `runtime` outlives the module; screenshots taken with F12 go to `screenshotFolder`.
    WindowModule(Runtime& runtime, std::shared_ptr<Window> window, std::string screenshotFolder);
    ~WindowModule() override;

    Window& GetWindow() const { return *window_; }
    /// Reads the pending window events.
    void OnInput() override;
    /// Shows the frame.
    void OnFrameEnd() override;
    /// CPU seconds this thread spent showing the last frame (the driver's copy to the window).
    double LastPresentCpuSeconds() const { return lastPresentCpuSeconds_; }

    /// Moves a sample from window coordinates (what the window reports) to drawable pixels,
    /// which differ on high-density displays; both sizes are width x height, origin bottom-left.
    static PointerSample ToDrawablePixels(PointerSample sample, int windowWidth, int windowHeight,
                                          int drawableWidth, int drawableHeight);

  private:
    void RefreshSizes();
    void ForwardPointer(const PointerSample& sample);
    void SaveScreenshot();

    Runtime& runtime_;
    std::shared_ptr<Window> window_;
    std::string screenshotFolder_;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    double lastPresentCpuSeconds_ = 0.0;
    WindowLifecycle lifecycle_;
};

}  // namespace Engine
