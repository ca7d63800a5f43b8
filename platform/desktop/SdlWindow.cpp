#include "platform/desktop/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "engine/input/SdlPointerTranslator.h"
#include "engine/render/gl/GlApi.h"
#include "engine/window/WindowEvent.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace Desktop {

namespace {
bool IsOffscreenDriver(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Whether a desktop session is there to show a window in. Only Linux desktops announce
/// themselves through these variables; elsewhere SDL decides.
bool HasDisplay() {
#if defined(__linux__)
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// Sanitizer builds only: the GL driver is unloaded when the last context goes, before the leak
// report is written, and its frames then read "<unknown module>". Keeping every library that
// is loaded now (the driver, D-Bus) loaded lets the report name them, and the suppression file
// of the asan preset match them.
void KeepLibrariesLoadedForLeakReports() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            if (info->dlpi_name && *info->dlpi_name) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

using Engine::GraphicsApi;

// A phone's back button arrives as AC_BACK; on a desktop Escape and Backspace mean the same.
bool IsBackKey(SDL_Scancode scancode) {
    return scancode == SDL_SCANCODE_ESCAPE || scancode == SDL_SCANCODE_BACKSPACE ||
           scancode == SDL_SCANCODE_AC_BACK;
}

void RequestContext(GraphicsApi api) {
    const bool es = api == GraphicsApi::OpenGlEs;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
}

// A driver may hand out a context of another kind or an older version than asked for.
bool ContextMatches(GraphicsApi api) {
    const bool es = api == GraphicsApi::OpenGlEs;
    return Engine::GlApi::CurrentContextIsEs() == es && epoxy_gl_version() >= (es ? 30 : 33);
}

}  // namespace

std::shared_ptr<SdlWindow> SdlWindow::Open(const Engine::WindowSettings& settings,
                                           std::string& error) {
    const bool display = HasDisplay();
    if (!display && !settings.allowOffscreen) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    // Without a display, go straight to off-screen GL instead of probing every desktop driver.
    if (!display && !IsSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<SdlWindow> window(new SdlWindow());  // from here on the destructor cleans up
    if (!settings.allowOffscreen && IsOffscreenDriver(SDL_GetCurrentVideoDriver())) {
        error = "no display (video driver " + window->GetDriverName() + ")";
        return nullptr;
    }
    // The context's attributes must be set before the window is made.
    RequestContext(settings.api);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!window->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (!window->CreateGlContext(settings.api, error)) return nullptr;
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);  // may be refused; the frame cap still holds
    KeepLibrariesLoadedForLeakReports();
    return window;
}

bool SdlWindow::CreateGlContext(Engine::GraphicsApi api, std::string& error) {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no ") + Engine::GraphicsApiName(api) + " context: " + SDL_GetError();
        return false;
    }
    if (!ContextMatches(api)) {
        error = std::string("no ") + Engine::GraphicsApiName(api) +
                " context: the driver gave " + GetGlDescription();
        return false;
    }
    return true;
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::GetSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::GetDrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

bool SdlWindow::PollEvent(Engine::WindowEvent& event) {
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) {
        if (Translate(sdl, event)) return true;
    }
    return false;
}

bool SdlWindow::Translate(const SDL_Event& sdl, Engine::WindowEvent& event) const {
    using Kind = Engine::WindowEvent::Kind;
    using Lifecycle = Engine::WindowLifecycle::WindowEvent;
    const auto lifecycle = [&](Lifecycle change) {
        event.kind = Kind::Lifecycle;
        event.lifecycle = change;
        return true;
    };
    switch (sdl.type) {
        case SDL_QUIT:
            event.kind = Kind::Quit;
            return true;
        case SDL_KEYDOWN:
            if (sdl.key.repeat != 0) return false;
            if (sdl.key.keysym.sym == SDLK_F12) {
                event.kind = Kind::ScreenshotKey;
                return true;
            }
            event.kind = Kind::BackKey;
            return IsBackKey(sdl.key.keysym.scancode);
        case SDL_WINDOWEVENT:
            switch (sdl.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    event.kind = Kind::Resized;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return lifecycle(Lifecycle::FocusGained);
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return lifecycle(Lifecycle::FocusLost);
                case SDL_WINDOWEVENT_MINIMIZED:
                    return lifecycle(Lifecycle::Minimized);
                case SDL_WINDOWEVENT_RESTORED:
                    return lifecycle(Lifecycle::Restored);
                default:
                    return false;
            }
        default: {
            int width = 1;
            int height = 1;
            GetSize(width, height);
            const auto sample = Engine::SdlPointerTranslator::Translate(sdl, width, height);
            if (!sample) return false;
            event.kind = Kind::Pointer;
            event.pointer = *sample;
            return true;
        }
    }
}

std::string SdlWindow::GetDriverName() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "none";
}

std::string SdlWindow::GetGlDescription() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
}

}  // namespace Desktop
