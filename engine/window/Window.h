#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// The graphics API the window's context speaks: desktop OpenGL 3.3 core, or OpenGL ES 3.0 (the
/// API of phones and, as WebGL 2, of browsers).
enum class GraphicsApi { OpenGl, OpenGlEs };

/// The API's name as the log and error messages say it ("OpenGL 3.3 core", "OpenGL ES 3.0").
const char* GraphicsApiName(GraphicsApi api);

/// How to open the game window.
struct WindowSettings {
    std::string title = "Larkspindle";
    int width = 540;
    int height = 960;
    bool hidden = false;
    bool vsync = true;
    /// Accept SDL's off-screen video driver (no display, still real GL): screenshot runs and
    /// tests use it; a normal run treats it as "no display" and plays headless instead.
    bool allowOffscreen = false;
    GraphicsApi api = GraphicsApi::OpenGl;
};

/// An SDL2 window with a current OpenGL 3.3 core or OpenGL ES 3.0 context (loaded through
/// libepoxy). Shared by the window module and the GL renderer, which must not outlive the
/// context.
class Window {
  public:
    /// Opens the window with a context of `settings.api`, or returns nullptr with the reason in
    /// `error` (no display, no such context).
    static std::shared_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window's size in screen coordinates (what mouse events use).
    void GetSize(int& width, int& height) const;
    /// The size of the GL drawable in pixels (larger on high-density displays).
    void GetDrawableSize(int& width, int& height) const;
    /// Shows the frame drawn into the window's framebuffer (waits for vsync when on).
    void SwapBuffers();
    /// SDL's video driver ("x11", "wayland", "offscreen", ...).
    std::string GetDriverName() const;
    /// The renderer's description, for the log.
    std::string GetGlDescription() const;
    SDL_Window* GetSdlWindow() const { return window_; }

  private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace Engine
