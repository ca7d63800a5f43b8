#include "app/WindowedLoop.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "app/FrameStatsRecorder.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/settings/ApplicationSettingsAsset.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowModule.h"

namespace Larkspindle {

namespace {

constexpr double ScreenshotFrameSeconds = 1.0 / 60.0;
// Used while the game leaves the rate to the platform (a target of -1).
constexpr double DefaultFrameRate = 60.0;

}  // namespace

WindowedLoop::WindowedLoop(Engine::Runtime& runtime, const LaunchOptions& options)
    : runtime_(runtime), options_(options) {}

WindowedLoop::~WindowedLoop() = default;

bool WindowedLoop::Open(Engine::Resources& resources) {
    if (options_.headless) return true;
    return OpenWindow(options_.gles ? Engine::GraphicsApi::OpenGlEs
                                    : ApplicationSettingsAsset::ReadGraphicsApi(resources));
}

bool WindowedLoop::OpenWindow(Engine::GraphicsApi api) {
    Engine::WindowSettings settings;
    settings.width = options_.windowWidth;
    settings.height = options_.windowHeight;
    settings.api = api;
    // A screenshot needs real GL but no screen, so it accepts SDL's off-screen driver.
    settings.allowOffscreen = !options_.screenshotFile.empty();
    std::string error;
    window_ = Engine::Window::Open(settings, error);
    if (!window_ && api == Engine::GraphicsApi::OpenGlEs) {
        // ES is asked for on purpose (to see the phone's picture): drawing anything else, or
        // nothing, would hide that it is not there.
        runtime_.GetLog().Error("cannot draw with {}: {}", Engine::GraphicsApiName(api), error);
        return false;
    }
    if (!window_) {
        runtime_.GetLog().Info("no window ({}), running headless", error);
        return true;
    }
    runtime_.GetLog().Info("window {}x{} on {}, {}: {}", options_.windowWidth,
                           options_.windowHeight, window_->GetDriverName(),
                           Engine::GraphicsApiName(api), window_->GetGlDescription());
    return true;
}

void WindowedLoop::AddWindowModule(const std::filesystem::path& screenshotFolder) {
    if (!window_) return;
    runtime_.AddModule(
        std::make_unique<Engine::WindowModule>(runtime_, window_, screenshotFolder.string()));
}

std::unique_ptr<Engine::RenderBackend> WindowedLoop::CreateRenderBackend() const {
    if (!window_) return nullptr;
    try {
        const std::string renderer = Engine::GlRenderBackend::CurrentRendererName();
        const Engine::RenderQuality quality =
            Engine::RenderQuality::Named(options_.quality)
                .value_or(Engine::RenderQuality::ForRenderer(renderer));
        runtime_.GetLog().Info("render quality {} on {}", quality.Describe(), renderer);
        return std::make_unique<Engine::GlRenderBackend>(window_, quality);
    } catch (const std::exception& error) {
        // A driver that rejects our shaders leaves the game playable, just not drawn.
        runtime_.GetLog().Error("cannot draw with OpenGL: {}", error.what());
        return nullptr;
    }
}

void WindowedLoop::AddRenderWorld() {
    runtime_.AddModule(std::make_unique<Engine::RenderWorld>(runtime_, CreateRenderBackend()));
}

int WindowedLoop::Run() {
    if (!window_ && !options_.screenshotFile.empty()) {
        std::fprintf(stderr, "--screenshot needs a window (not --headless)\n");
        return 1;
    }
    if (!options_.screenshotFile.empty()) {
        return RunScreenshot(options_.frames > 0 ? options_.frames : 1);
    }
    // An unattended run photographed for review needs no real-time pacing.
    if (!options_.screenshotsDir.empty() && options_.autoplay) {
        return RunFixed(options_.frames > 0 ? options_.frames : AutoplayFrameBudget(options_));
    }
    return RunPaced(options_.frames);
}

int WindowedLoop::RunScreenshot(int frames) {
    auto& world = runtime_.GetModule<Engine::RenderWorld>();
    bool written = false;
    auto subscription = world.ScreenshotFinished.Subscribe([&](const std::string& path, bool ok) {
        written = written || (ok && path == options_.screenshotFile);
    });
    for (int frame = 1; frame <= frames && !runtime_.IsQuitRequested(); ++frame) {
        if (frame == frames) world.RequestScreenshot(options_.screenshotFile);
        runtime_.RunFrame(ScreenshotFrameSeconds);
    }
    if (!written) {
        std::fprintf(stderr, "screenshot %s was not written\n", options_.screenshotFile.c_str());
        return 1;
    }
    return 0;
}

int WindowedLoop::RunFixed(int frames) {
    for (int frame = 1; !runtime_.IsQuitRequested() && (frames <= 0 || frame <= frames); ++frame) {
        runtime_.RunFrame(ScreenshotFrameSeconds);
    }
    return 0;
}

int WindowedLoop::RunPaced(int frames) {
    Engine::FramePacer pacer(TargetFrameRate());
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    FrameStatsRecorder stats(runtime_, options_.frameStatsFile);
    double previous = seconds();
    for (int frame = 1; !runtime_.IsQuitRequested() && (frames <= 0 || frame <= frames); ++frame) {
        // The game may change its target rate at any time.
        pacer.SetFramesPerSecond(TargetFrameRate());
        pacer.WaitForNextFrame(seconds());
        const double now = seconds();
        pacer.FrameStarted(now);
        stats.FrameStarting(now);
        runtime_.RunFrame(now - previous, now);
        stats.FrameFinished();
        previous = now;
    }
    if (!stats.Write()) {
        runtime_.GetLog().Error("cannot write frame statistics to {}", options_.frameStatsFile);
    }
    return 0;
}

double WindowedLoop::TargetFrameRate() const {
    const auto* info = runtime_.FindModule<Engine::ApplicationInfo>();
    const int target = info ? info->TargetFrameRate() : -1;
    return target > 0 ? target : DefaultFrameRate;
}

}  // namespace Larkspindle
