/*
 * Times each frame and keeps the rows in memory until Write turns them into one JSON document.
 * FrameStarting opens a row and notes the clocks, and FrameFinished completes that same row, so
 * the two must be called in pairs around a frame, on one thread. An empty file name switches all
 * three off.
 */
#include "app/FrameStatsRecorder.h"

#include <chrono>
#include <fstream>

#include "app/scenes/SceneType.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"
#include "engine/resources/Json.h"
#include "engine/time/ThreadCpuClock.h"
#include "engine/window/WindowModule.h"

namespace Larkspindle {

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FrameStatsRecorder::FrameStatsRecorder(Engine::Runtime& runtime, std::string file)
    : runtime_(runtime), file_(std::move(file)) {}

void FrameStatsRecorder::FrameStarting(double now) {
    if (file_.empty()) return;
    start_ = SteadySeconds();
    startCpu_ = Engine::ThreadCpuSeconds();
    // The first row has no earlier frame, so its interval is 0; starts at 10.000 and 10.017 give
    // the second row 0.017. The other columns stay 0 until FrameFinished.
    frames_.push_back({previousStart_ < 0.0 ? 0.0 : now - previousStart_, 0.0, 0.0, 0.0, 0.0});
    previousStart_ = now;
}

void FrameStatsRecorder::FrameFinished() {
    if (file_.empty() || frames_.empty()) return;
    const double end = SteadySeconds();
    // A negative value means not seen yet, so each moment is set once. One that never comes is
    // written as -1.
    if (firstFrameShown_ < 0.0) firstFrameShown_ = end;
    if (firstGameFrameShown_ < 0.0 && GameSceneActive()) firstGameFrameShown_ = end;
    Frame& frame = frames_.back();
    frame.wall = end - start_;
    frame.cpu = Engine::ThreadCpuSeconds() - startCpu_;
    if (const auto* world = runtime_.FindModule<Engine::RenderWorld>()) {
        frame.backendCpu = world->LastBackendCpuSeconds();
    }
    if (const auto* window = runtime_.FindModule<Engine::WindowModule>()) {
        frame.presentCpu = window->LastPresentCpuSeconds();
    }
}

bool FrameStatsRecorder::GameSceneActive() const {
    const Engine::Scene* active = runtime_.GetActiveScene();
    return active && active->GetName() == Core::Scenes::SceneName(Core::Scenes::SceneType::Game);
}

// True also when there is no file to write.
bool FrameStatsRecorder::Write() const {
    if (file_.empty()) return true;
    Engine::Json frames = Engine::Json::array();
    for (const Frame& frame : frames_) {
        frames.push_back(
            {frame.interval, frame.wall, frame.cpu, frame.backendCpu, frame.presentCpu});
    }
    Engine::Json stats = Engine::Json::object();
    stats["firstFrameShown"] = firstFrameShown_;
    stats["firstGameFrameShown"] = firstGameFrameShown_;
    // The names must keep the order of the values in each row above.
    stats["columns"] = {"interval", "wall", "cpu", "backendCpu", "presentCpu"};
    stats["frames"] = std::move(frames);
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << stats.dump() << '\n';
    return static_cast<bool>(out);
}

}  // namespace Larkspindle
