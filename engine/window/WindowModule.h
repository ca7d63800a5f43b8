#pragma once
#include <memory>
#include <string>

#include "engine/core/RuntimeModule.h"
#include "engine/window/PointerTranslator.h"

namespace Engine {

class Runtime;
class Window;

/// Connects the window to the frame loop: at the start of a frame it reads SDL's events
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

  private:
    void RefreshSizes();
    void SaveScreenshot();

    Runtime& runtime_;
    std::shared_ptr<Window> window_;
    std::string screenshotFolder_;
    PointerTranslator pointers_;
};

}  // namespace Engine
