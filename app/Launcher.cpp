#include "app/Launcher.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/SceneCatalog.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Larkspindle {

namespace {

constexpr double HeadlessFrameSeconds = 1.0 / 60.0;
constexpr int HeadlessDefaultFrames = 600;

void StartFirstScene(Engine::Runtime& runtime, const LaunchOptions& options) {
    const std::string name = options.sceneName.empty() ? "Game" : options.sceneName;
    Engine::Scene& scene = runtime.CreateScene(name, 0);
    const SceneCatalog catalog = SceneCatalog::Standard();
    if (const auto* build = catalog.Find(name)) (*build)(runtime, scene, options);
}

int RunHeadless(Engine::Runtime& runtime, const LaunchOptions& options) {
    const int limit = options.frames > 0 ? options.frames : HeadlessDefaultFrames;
    const auto start = std::chrono::steady_clock::now();
    int frame = 0;
    while (frame < limit && !runtime.IsQuitRequested()) {
        runtime.RunFrame(HeadlessFrameSeconds);
        ++frame;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("frames=%d simulated=%.3fs wall=%.3fs\n", frame, runtime.GetTime().UnscaledTime(),
                wall);
    return 0;
}

}  // namespace

int Launch(const LaunchOptions& options) {
    Engine::Runtime runtime;
    runtime.GetLog().SetVerbose(options.verbose);
    runtime.AddModule(std::make_unique<Engine::PhysicsWorld>());
    StartFirstScene(runtime, options);
    return RunHeadless(runtime, options);
}

}  // namespace Larkspindle
