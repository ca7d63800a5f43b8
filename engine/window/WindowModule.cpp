#include "engine/window/WindowModule.h"

#include <SDL2/SDL.h>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <chrono>
#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/window/Window.h"

namespace Engine {

WindowModule::WindowModule(Runtime& runtime, std::shared_ptr<Window> window,
                           std::string screenshotFolder)
    : runtime_(runtime),
      window_(std::move(window)),
      screenshotFolder_(std::move(screenshotFolder)) {
    RefreshSizes();
}

WindowModule::~WindowModule() = default;

void WindowModule::RefreshSizes() {
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    window_->GetSize(windowWidth, windowHeight);
    window_->GetDrawableSize(drawableWidth, drawableHeight);
    pointers_.SetSizes(windowWidth, windowHeight, drawableWidth, drawableHeight);
    runtime_.GetScreen().width = drawableWidth;
    runtime_.GetScreen().height = drawableHeight;
}

void WindowModule::OnInput() {
    InputSystem* input = runtime_.FindModule<InputSystem>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                runtime_.RequestQuit();
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_F12 && event.key.repeat == 0) SaveScreenshot();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        RefreshSizes();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        runtime_.SendApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        runtime_.SendApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        runtime_.SendApplicationPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        runtime_.SendApplicationPause(false);
                        break;
                    default:
                        break;
                }
                break;
            default:
                if (auto sample = pointers_.Translate(event); sample && input)
                    input->Enqueue(*sample);
                break;
        }
    }
}

void WindowModule::OnFrameEnd() {
    window_->SwapBuffers();
}

void WindowModule::SaveScreenshot() {
    RenderWorld* world = runtime_.FindModule<RenderWorld>();
    if (!world) return;
    const auto now = std::chrono::system_clock::now();
    const std::string name = fmt::format("larkspindle-{:%Y%m%d-%H%M%S}.png",
                                         std::chrono::floor<std::chrono::seconds>(now));
    std::error_code ignored;
    std::filesystem::create_directories(screenshotFolder_, ignored);
    world->RequestScreenshot((std::filesystem::path(screenshotFolder_) / name).string());
}

}  // namespace Engine
