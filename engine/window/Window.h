#pragma once
#include <string>

#include "engine/window/GraphicsApi.h"

namespace Engine {

struct WindowEvent;

/// How to open the game window.
struct WindowSettings {
    std::string title = "Larkspindle";
    int width = 540;
    int height = 960;
    bool hidden = false;
    bool vsync = true;
    /// Accept an off-screen video driver (no display, still real GL): screenshot runs and
    /// tests use it; a normal run treats it as "no display" and plays headless instead.
    bool allowOffscreen = false;
    /// The API the context must speak.
    GraphicsApi api = GraphicsApi::OpenGl;
};

/// The surface the game draws into and hears its player through: a desktop window, a browser's
/// canvas. Shared by the window module and the GL renderer, which must not outlive its context.
class Window {
  public:
    virtual ~Window() = default;

    /// The window's size in screen coordinates (what pointer events use).
    virtual void GetSize(int& width, int& height) const = 0;
    /// The size of the drawable in pixels (larger on high-density displays).
    virtual void GetDrawableSize(int& width, int& height) const = 0;
    /// Shows the frame drawn into the window's framebuffer.
    virtual void SwapBuffers() = 0;
    /// Takes the next event that arrived since the last call; false when there is none left.
    virtual bool PollEvent(WindowEvent& event) = 0;
    /// Whether a GL context for drawing into this window is current on this thread.
    virtual bool HasGlContext() const = 0;
    /// The video driver's name ("x11", "offscreen", ...), for the log.
    virtual std::string GetDriverName() const = 0;
    /// The GL version and renderer, for the log.
    virtual std::string GetGlDescription() const = 0;
};

}  // namespace Engine
