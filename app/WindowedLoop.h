#pragma once
#include <filesystem>
#include <memory>

#include "app/GameFrames.h"
#include "app/LaunchOptions.h"
#include "engine/window/Window.h"

namespace Engine {
class Platform;
class RenderBackend;
class Resources;
class Runtime;
}  // namespace Engine

namespace Larkspindle {

/// The game in a window: opens it through the platform (or finds there is no display and leaves
/// the run headless), hooks its events and its GL renderer into the frame, and plans the frames:
/// real time at the target rate; screenshot runs step fixed 1/60 s frames instead, so frame N
/// shows the same moment on every machine, and stop after writing the picture.
class WindowedLoop {
  public:
    /// `runtime`, `options` and `platform` outlive the loop; no window is open until Open.
    WindowedLoop(Engine::Runtime& runtime, const LaunchOptions& options,
                 Engine::Platform& platform);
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
    /// The frames a windowed run plays, as the options ask.
    GameFrames::Plan FramePlan() const;

  private:
    bool OpenWindow(Engine::GraphicsApi api);
    std::unique_ptr<Engine::RenderBackend> CreateRenderBackend() const;

    Engine::Runtime& runtime_;
    const LaunchOptions& options_;
    Engine::Platform& platform_;
    std::shared_ptr<Engine::Window> window_;
};

}  // namespace Larkspindle
