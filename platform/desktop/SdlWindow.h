#pragma once
#include <memory>
#include <string>

#include "engine/window/Window.h"

struct SDL_Window;
union SDL_Event;

namespace Desktop {

/// An SDL2 window with a current OpenGL 3.3 core or OpenGL ES 3.0 context (loaded through
/// libepoxy). Mouse and touch both become pointer events through the shared SDL translation.
class SdlWindow : public Engine::Window {
  public:
    /// Opens the window with a context of `settings.api`, or returns nullptr with the reason in
    /// `error` (no display, no such context).
    static std::shared_ptr<SdlWindow> Open(const Engine::WindowSettings& settings,
                                           std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// The window's size in screen coordinates.
    void GetSize(int& width, int& height) const override;
    /// The size of the GL drawable in pixels.
    void GetDrawableSize(int& width, int& height) const override;
    /// Shows the frame (waits for vsync when on).
    void SwapBuffers() override;
    /// The next of SDL's events that means something to the game.
    bool PollEvent(Engine::WindowEvent& event) override;
    /// True: the window is opened with its context.
    bool HasGlContext() const override { return context_ != nullptr; }
    /// SDL's video driver ("x11", "wayland", "offscreen", ...).
    std::string GetDriverName() const override;
    /// The renderer's description, for the log.
    std::string GetGlDescription() const override;

  private:
    SdlWindow() = default;
    bool CreateGlContext(Engine::GraphicsApi api, std::string& error);
    bool Translate(const SDL_Event& sdl, Engine::WindowEvent& event) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace Desktop
