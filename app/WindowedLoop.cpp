/*
 * Decides whether a run gets a window, and supplies the window module, the renderer and the frame
 * pacing that follow from it. Launch calls Open first, and the later steps depend on the window_
 * it leaves behind: when that is empty, no window module is added and the render world gets no
 * backend. FramePlan reads only the options, and the launcher uses it only while the window is
 * open.
 */
#include "app/WindowedLoop.h"

#include <exception>

#include "app/autoplay/AutoplaySession.h"
#include "app/settings/ApplicationSettingsAsset.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "engine/window/WindowModule.h"

namespace Larkspindle {

WindowedLoop::WindowedLoop(Engine::Runtime& runtime, const LaunchOptions& options,
                           Engine::Platform& platform)
    : runtime_(runtime), options_(options), platform_(platform) {}

WindowedLoop::~WindowedLoop() = default;

// False means the launch must stop. True does not promise a window, since headless runs and a
// failed desktop GL window return it too, so callers have to ask IsOpen afterwards.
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
    window_ = platform_.OpenWindow(settings, error);
    if (!window_ && api == Engine::GraphicsApi::OpenGlEs) {
        // ES is asked for on purpose (to see the phone's picture): drawing anything else, or
        // nothing, would hide that it is not there.
        runtime_.GetLog().Error("cannot draw with {}: {}", Engine::GraphicsApiName(api), error);
        return false;
    }
    // For the other graphics APIs a missing window is no failure: the launcher then takes its
    // headless frame plan, which stops after 600 frames if nothing else sets a limit.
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

// A null result is a normal outcome, and AddRenderWorld still adds the render world with it.
std::unique_ptr<Engine::RenderBackend> WindowedLoop::CreateRenderBackend() const {
    if (!window_ || !window_->HasGlContext()) return nullptr;
    try {
        const std::string renderer = Engine::GlRenderBackend::CurrentRendererName();
        // The quality option wins when it names a known quality; otherwise the renderer's name
        // decides.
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

GameFrames::Plan WindowedLoop::FramePlan() const {
    GameFrames::Plan plan;
    if (!options_.screenshotFile.empty()) {
        plan.fixedStep = true;
        // With no frame count a screenshot run lasts one frame; with 120 given it lasts 120. This
        // branch comes first, so a single screenshot takes precedence over a screenshots folder.
        plan.limit = options_.frames > 0 ? options_.frames : 1;
        plan.screenshotFile = options_.screenshotFile;
    } else if (!options_.screenshotsDir.empty() && options_.autoplay) {
        // An unattended run photographed for review needs no real-time pacing.
        plan.fixedStep = true;
        plan.limit = options_.frames > 0 ? options_.frames : AutoplayFrameBudget(options_);
    } else {
        // Zero is passed on unchanged and means no limit, so an ordinary windowed game runs until
        // it quits. Only this branch hands on the frame statistics file.
        plan.limit = options_.frames;
        plan.frameStatsFile = options_.frameStatsFile;
    }
    return plan;
}

}  // namespace Larkspindle
