#include "engine/window/WindowModule.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <chrono>
#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlPointerTranslator.h"
#include "engine/render/RenderWorld.h"
#include "engine/time/ThreadCpuClock.h"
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
    window_->GetSize(windowWidth_, windowHeight_);
    window_->GetDrawableSize(drawableWidth_, drawableHeight_);
    windowWidth_ = std::max(windowWidth_, 1);
    windowHeight_ = std::max(windowHeight_, 1);
    runtime_.GetScreen().width = drawableWidth_;
    runtime_.GetScreen().height = drawableHeight_;
}

PointerSample WindowModule::ToDrawablePixels(PointerSample sample, int windowWidth,
                                             int windowHeight, int drawableWidth,
                                             int drawableHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return sample;
    sample.position.x *= static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    sample.position.y *= static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
    return sample;
}

void WindowModule::ForwardPointer(const SDL_Event& event) {
    InputSystem* input = runtime_.FindModule<InputSystem>();
    if (!input) return;
    // The translator works in the window's coordinates; the UI and the aim work in pixels.
    const auto sample = SdlPointerTranslator::Translate(event, windowWidth_, windowHeight_);
    if (!sample) return;
    input->Enqueue(
        ToDrawablePixels(*sample, windowWidth_, windowHeight_, drawableWidth_, drawableHeight_));
}

bool WindowModule::IsBackKey(int scancode) {
    // A phone's back button arrives as AC_BACK; on a desktop Escape and Backspace mean the same.
    return scancode == SDL_SCANCODE_ESCAPE || scancode == SDL_SCANCODE_BACKSPACE ||
           scancode == SDL_SCANCODE_AC_BACK;
}

void WindowModule::OnInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                runtime_.RequestQuit();
                break;
            case SDL_KEYDOWN:
                if (event.key.repeat != 0) break;
                if (event.key.keysym.sym == SDLK_F12) SaveScreenshot();
                if (IsBackKey(event.key.keysym.scancode)) {
                    if (auto* input = runtime_.FindModule<InputSystem>()) input->PressBack();
                }
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        RefreshSizes();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        lifecycle_.Deliver(WindowLifecycle::WindowEvent::FocusGained, runtime_);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        lifecycle_.Deliver(WindowLifecycle::WindowEvent::FocusLost, runtime_);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        lifecycle_.Deliver(WindowLifecycle::WindowEvent::Minimized, runtime_);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        lifecycle_.Deliver(WindowLifecycle::WindowEvent::Restored, runtime_);
                        break;
                    default:
                        break;
                }
                break;
            default:
                ForwardPointer(event);
                break;
        }
    }
}

void WindowModule::OnFrameEnd() {
    const double before = ThreadCpuSeconds();
    window_->SwapBuffers();
    lastPresentCpuSeconds_ = ThreadCpuSeconds() - before;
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
