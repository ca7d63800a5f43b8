/*
 * Runs the game's frames for a main loop that calls RunOneFrame until it returns false, and wraps
 * each one in the statistics recorder. The end comes from a quit request or the frame limit, and
 * Finish then turns the outcome into an exit status.
 */
#include "app/GameFrames.h"

#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/render/RenderWorld.h"

namespace Larkspindle {

namespace {

constexpr double FixedFrameSeconds = 1.0 / 60.0;
// Used while the game leaves the rate to the platform (a target of -1).
constexpr double DefaultFrameRate = 60.0;

}  // namespace

// plan_ must be declared before stats_, which reads it here after plan has been moved from. A
// fixed-step run hands over an empty name, which turns the recorder off.
GameFrames::GameFrames(Engine::Runtime& runtime, Plan plan)
    : runtime_(runtime),
      plan_(std::move(plan)),
      stats_(runtime, plan_.fixedStep ? std::string() : plan_.frameStatsFile) {
    runtime_.SetFixedFrameSeconds(plan_.fixedStep ? FixedFrameSeconds : 0.0);
    if (plan_.screenshotFile.empty()) return;
    auto& world = runtime_.GetModule<Engine::RenderWorld>();
    // Pictures written to other paths do not count, and one success is never undone by a later
    // event.
    screenshotDone_ = world.ScreenshotFinished.Subscribe([this](const std::string& path, bool ok) {
        screenshotWritten_ = screenshotWritten_ || (ok && path == plan_.screenshotFile);
    });
}

bool GameFrames::IsOver() const {
    return runtime_.IsQuitRequested() || (plan_.limit > 0 && framesRun_ >= plan_.limit);
}

bool GameFrames::RunOneFrame(double now) {
    if (IsOver()) return false;
    // Asked for before the frame runs: with a limit of 10 this is when 9 frames are done. Without
    // a limit it never matches.
    if (!plan_.screenshotFile.empty() && framesRun_ + 1 == plan_.limit) {
        runtime_.GetModule<Engine::RenderWorld>().RequestScreenshot(plan_.screenshotFile);
    }
    stats_.FrameStarting(now);
    runtime_.RunOneFrame(now);
    stats_.FrameFinished();
    ++framesRun_;
    // False straight after the last frame, so the loop needs no extra call to learn of the end.
    return !IsOver();
}

double GameFrames::FramesPerSecond() const {
    if (plan_.fixedStep) return 0.0;
    const auto* info = runtime_.FindModule<Engine::ApplicationInfo>();
    const int target = info ? info->TargetFrameRate() : -1;
    return target > 0 ? target : DefaultFrameRate;
}

int GameFrames::Finish() {
    // Lost statistics are only logged; the exit status depends on the screenshot alone.
    if (!stats_.Write()) {
        runtime_.GetLog().Error("cannot write frame statistics to {}", plan_.frameStatsFile);
    }
    if (!plan_.screenshotFile.empty() && !screenshotWritten_) {
        std::fprintf(stderr, "screenshot %s was not written\n", plan_.screenshotFile.c_str());
        return 1;
    }
    return 0;
}

}  // namespace Larkspindle
