/*
 * Drains the window's event queue at the start of a frame, routing each event to the runtime, the
 * input system, the render world or the lifecycle tracker, and swaps buffers at the end. The sizes
 * cached by RefreshSizes feed both the runtime's screen and the scaling of pointer samples.
 * Modules are looked up at each use, so an event for an absent one is dropped.
 */
#include "engine/window/WindowModule.h"

#include <algorithm>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <chrono>
#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/time/ThreadCpuClock.h"
#include "engine/window/Window.h"
#include "engine/window/WindowEvent.h"

namespace Engine {

WindowModule::WindowModule(Runtime& runtime, std::shared_ptr<Window> window,
                           std::string screenshotFolder)
    : runtime_(runtime),
      window_(std::move(window)),
      screenshotFolder_(std::move(screenshotFolder)) {
    // Gives the screen its size before the first event arrives.
    RefreshSizes();
}

WindowModule::~WindowModule() = default;

void WindowModule::RefreshSizes() {
    window_->GetSize(windowWidth_, windowHeight_);
    window_->GetDrawableSize(drawableWidth_, drawableHeight_);
    // At least 1, since these are the divisors in ToDrawablePixels; the drawable size is passed on
    // as reported.
    windowWidth_ = std::max(windowWidth_, 1);
    windowHeight_ = std::max(windowHeight_, 1);
    runtime_.GetScreen().width = drawableWidth_;
    runtime_.GetScreen().height = drawableHeight_;
}

PointerSample WindowModule::ToDrawablePixels(PointerSample sample, int windowWidth,
                                             int windowHeight, int drawableWidth,
                                             int drawableHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return sample;
    // In a 540-wide window with a 1080-wide drawable, x = 270 becomes 540.
    sample.position.x *= static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    sample.position.y *= static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
    return sample;
}

void WindowModule::ForwardPointer(const PointerSample& sample) {
    InputSystem* input = runtime_.FindModule<InputSystem>();
    if (!input) return;
    // The window reports its own coordinates; the UI and the aim work in pixels.
    input->Enqueue(
        ToDrawablePixels(sample, windowWidth_, windowHeight_, drawableWidth_, drawableHeight_));
}

void WindowModule::OnInput() {
    WindowEvent event;
    // Events are handled in arrival order, so a resize already changes the scale of pointer
    // samples queued behind it.
    while (window_->PollEvent(event)) {
        switch (event.kind) {
            case WindowEvent::Kind::Quit:
                runtime_.RequestQuit();
                break;
            case WindowEvent::Kind::ScreenshotKey:
                SaveScreenshot();
                break;
            case WindowEvent::Kind::BackKey:
                if (auto* input = runtime_.FindModule<InputSystem>()) input->PressBack();
                break;
            case WindowEvent::Kind::Resized:
                RefreshSizes();
                break;
            case WindowEvent::Kind::Lifecycle:
                lifecycle_.Deliver(event.lifecycle, runtime_);
                break;
            case WindowEvent::Kind::Pointer:
                ForwardPointer(event.pointer);
                break;
        }
    }
}

void WindowModule::OnFrameEnd() {
    // Measures this thread's CPU time, so time spent asleep in the swap is left out.
    const double before = ThreadCpuSeconds();
    window_->SwapBuffers();
    lastPresentCpuSeconds_ = ThreadCpuSeconds() - before;
}

void WindowModule::SaveScreenshot() {
    RenderWorld* world = runtime_.FindModule<RenderWorld>();
    if (!world) return;
    const auto now = std::chrono::system_clock::now();
    // Flooring to whole seconds keeps a fraction out of the %S field.
    const std::string name = fmt::format("larkspindle-{:%Y%m%d-%H%M%S}.png",
                                         std::chrono::floor<std::chrono::seconds>(now));
    // With an error code, a failure to create the folder does not throw into the frame loop.
    std::error_code ignored;
    std::filesystem::create_directories(screenshotFolder_, ignored);
    world->RequestScreenshot((std::filesystem::path(screenshotFolder_) / name).string());
}

}  // namespace Engine
