#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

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
};

/// An SDL2 window with a current OpenGL 3.3 core context (loaded through libepoxy). Shared
/// by the window module and the GL renderer, which must not outlive the context.
class Window {
  public:
    /// Opens the window, or returns nullptr with the reason in `error` (no display, no GL 3.3).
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
