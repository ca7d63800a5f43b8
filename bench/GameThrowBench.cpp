// What the game costs on top of its physics: one throw into the heaviest designed stage played
// to its verdict through the whole game (thrower animation, curve, sweeps, pins, stage verdict),
// against the same pin bodies and the same number of ticks in a bare physics world.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "app/HeadlessGame.h"
#include "bench/ThrowBenchParts.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using ThrowBench::AssetsRoot;

/// The game as the launcher builds it, headless, with the game scene loaded.
struct GameRun {
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("larkspindle-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Larkspindle::HeadlessGame> game;

    GameRun() {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        game = std::make_unique<Larkspindle::HeadlessGame>(AssetsRoot(), data, 1);
        game->LoadScene("Game");
        // Past the level's creation and the thrower's idle start.
        game->RunFrames(30);
    }
    ~GameRun() {
        game.reset();
        std::filesystem::remove_all(data);
    }

    /// Skittles down at the last verdict.
    int fallen = 0;

    /// Releases the default straight throw and runs frames until the stage has its verdict;
    /// returns the physics ticks that took.
    int ThrowToVerdict() { return ThrowBench::ThrowToVerdict(*game, fallen); }
};

/// The rack of the heavy stage as plain bodies: floor, pins and a kinematic ball, no game code.
struct BareRack {
    Engine::Runtime runtime;
    Engine::PhysicsWorld& physics = runtime.AddModule(std::make_unique<Engine::PhysicsWorld>());
    Engine::Scene& scene = runtime.CreateScene("Bench");
    Engine::Rigidbody* ball = nullptr;

    BareRack() {
        Engine::GameObject& floor = scene.CreateGameObject("Floor");
        floor.GetTransform().SetPosition({0.0f, -0.25f, 55.0f});
        floor.AddComponent<Engine::BoxCollider>().SetSize({16.0f, 0.5f, 110.0f});
        for (const Engine::Vector3& position : ThrowBench::PinPositions(ThrowBench::HeavyStage)) {
            ThrowBench::AddBarePin(scene, position);
        }
        Engine::GameObject& ballObject = scene.CreateGameObject("Ball");
        ballObject.GetTransform().SetPosition({0.0f, 0.45f, 8.0f});
        ballObject.AddComponent<Engine::SphereCollider>().SetRadius(0.45f);
        ball = &ballObject.AddComponent<Engine::Rigidbody>();
        ball->SetKinematic(true);
        physics.Refresh();
    }

    /// Drives the ball straight down the lane at throwing speed for `ticks` physics ticks.
    void Roll(int ticks) { ThrowBench::RollBall(*ball, physics, ticks); }
};

int ticksOfAGameThrow = 0;
int fallenInAGameThrow = 0;

void GameThrowToVerdict(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<GameRun>();
        state.ResumeTiming();
        ticksOfAGameThrow = game->ThrowToVerdict();
        fallenInAGameThrow = game->fallen;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["ticks"] = ticksOfAGameThrow;
    state.counters["fallen"] = fallenInAGameThrow;
}
BENCHMARK(GameThrowToVerdict)->Unit(benchmark::kMillisecond);

void BarePhysicsSameTicks(benchmark::State& state) {
    const int ticks = ticksOfAGameThrow > 0 ? ticksOfAGameThrow : 300;
    for (auto _ : state) {
        state.PauseTiming();
        auto rack = std::make_unique<BareRack>();
        state.ResumeTiming();
        rack->Roll(ticks);
        state.PauseTiming();
        rack.reset();
        state.ResumeTiming();
    }
    state.counters["ticks"] = ticks;
}
BENCHMARK(BarePhysicsSameTicks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
