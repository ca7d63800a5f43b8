#pragma once
#include <filesystem>
#include <memory>

#include "app/LaunchOptions.h"
#include "engine/window/Window.h"

namespace Engine {
class RenderBackend;
class Resources;
class Runtime;
}  // namespace Engine

namespace Larkspindle {

/// The game in a window: opens it (or finds there is no display and leaves the run headless),
/// hooks its events and its GL renderer into the frame, and runs frames at the target rate.
/// Screenshot runs step fixed 1/60 s frames instead, so frame N shows the same moment on every
/// machine, and stop after writing the picture.
class WindowedLoop {
  public:
    /// `runtime` outlives the loop; no window is open until Open.
    WindowedLoop(Engine::Runtime& runtime, const LaunchOptions& options);
    ~WindowedLoop();
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;

    /// Opens the window unless the options ask for a headless run, with the graphics API that
    /// `--gles` or else the application setting in `resources` names. Without a display or
    /// desktop GL the run goes on headless (logged); false when OpenGL ES was asked for and
    /// cannot be had (logged with the reason), and the run must stop.
    bool Open(Engine::Resources& resources);
    /// Whether there is a window; false means the run is headless.
    bool IsOpen() const { return window_ != nullptr; }
    /// Adds the module that reads the window's events; add it before the UI so pointer
    /// samples reach the event system in the frame they happened in. F12 saves screenshots
    /// into `screenshotFolder`. Does nothing without a window.
    void AddWindowModule(const std::filesystem::path& screenshotFolder);
    /// Adds the render world, drawn with GL into the window or headless without one. Add it
    /// after the UI so it draws the quads the UI listed in the same frame.
    void AddRenderWorld();
    /// Runs frames until the game quits or the frame limit is reached; returns the exit code
    /// (1 when a requested screenshot was not written, for instance without a window).
    int Run();

  private:
    bool OpenWindow(Engine::GraphicsApi api);
    std::unique_ptr<Engine::RenderBackend> CreateRenderBackend() const;
    int RunScreenshot(int frames);
    int RunPaced(int frames);
    int RunFixed(int frames);
    double TargetFrameRate() const;

    Engine::Runtime& runtime_;
    const LaunchOptions& options_;
    std::shared_ptr<Engine::Window> window_;
};

}  // namespace Larkspindle
