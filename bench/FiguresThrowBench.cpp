// What figures cost a throw: one straight throw, played to its verdict through the whole game,
// into a ten-pin rack with three figures in front of it (one struck, two beside the lane),
// against the same pin and bone bodies, joints included, for the same ticks in a bare physics
// world.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "bench/ThrowBenchParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "game/targets/enemies/Ragdoll.h"

namespace {

using ThrowBench::AssetsRoot;
using ThrowBench::ReadJson;

constexpr const char* RackStage = ThrowBench::HeavyStage;
constexpr const char* BenchStage = "Stages/ThreeFigures";

/// Figures of the bench stage, by stage position: one in the ball's way, two beside the lane.
const std::vector<Engine::Vector3> FigureSpots{
    {0.0f, 0.0f, 36.0f}, {-3.0f, 0.0f, 40.0f}, {3.0f, 0.0f, 40.0f}};

/// A copy of the shipped assets whose first level is the rack with three figures.
struct BenchAssets {
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("larkspindle-figures-bench-" + std::to_string(::getpid()));

    BenchAssets() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        std::filesystem::copy(AssetsRoot(), root / "assets",
                              std::filesystem::copy_options::recursive);
        Engine::Json stage = ReadJson(AssetsRoot() / (std::string(RackStage) + ".json"));
        for (size_t i = 0; i < FigureSpots.size(); ++i) {
            const Engine::Vector3& at = FigureSpots[i];
            stage["template"]["children"].push_back({{"instance", "Figures/Enemy"},
                                                     {"name", "Figure " + std::to_string(i)},
                                                     {"position", {at.x, at.y, at.z}},
                                                     {"rotation", {0, 180, 0}}});
        }
        std::ofstream(Assets() / (std::string(BenchStage) + ".json")) << stage.dump(2);
        Engine::Json catalogue = ReadJson(Assets() / "Settings/LevelsContainer.json");
        catalogue["levels"] = Engine::Json::array({{{"stagesPath", {BenchStage}}}});
        std::ofstream(Assets() / "Settings/LevelsContainer.json") << catalogue.dump(2);
    }
    ~BenchAssets() { std::filesystem::remove_all(root); }
    std::filesystem::path Assets() const { return root / "assets"; }
    std::filesystem::path Data() const { return root / "data"; }
};

/// The game as the launcher builds it, headless, on the bench stage.
struct GameRun {
    const BenchAssets& assets;
    std::unique_ptr<Larkspindle::HeadlessGame> game;
    int fallen = 0;
    int figuresDown = 0;

    explicit GameRun(const BenchAssets& files) : assets(files) {
        std::filesystem::remove_all(assets.Data());
        std::filesystem::create_directories(assets.Data());
        game = std::make_unique<Larkspindle::HeadlessGame>(assets.Assets(), assets.Data(), 1);
        game->LoadScene("Game");
        game->RunFrames(30);
    }

    /// Releases the default straight throw and runs until the verdict; returns the ticks taken.
    int ThrowToVerdict() {
        const int ticks = ThrowBench::ThrowToVerdict(*game, fallen);
        figuresDown = 0;
        for (auto* ragdoll :
             game->GetRuntime().GetActiveScene()->FindObjectsOfType<Bowling::Ragdoll>()) {
            figuresDown += ragdoll->InRagdoll() ? 1 : 0;
        }
        return ticks;
    }
};

/// The same pins, bones and joints as plain bodies on the floor, and a kinematic ball.
struct BareWorld {
    Engine::Runtime runtime;
    Engine::PhysicsWorld& physics = runtime.AddModule(std::make_unique<Engine::PhysicsWorld>());
    Engine::Resources& resources =
        runtime.AddModule(std::make_unique<Engine::Resources>(runtime, AssetsRoot()));
    Engine::Scene& scene = runtime.CreateScene("Bench");
    Engine::Rigidbody* ball = nullptr;

    BareWorld() {
        Engine::RegisterPhysicsTypes(resources.GetTypeRegistry());
        Engine::RegisterAnimationTypes(resources.GetTypeRegistry());
        Engine::GameObject& floor = scene.CreateGameObject("Floor");
        floor.GetTransform().SetPosition({0.0f, -0.25f, 55.0f});
        floor.AddComponent<Engine::BoxCollider>().SetSize({16.0f, 0.5f, 110.0f});
        for (const Engine::Vector3& position : ThrowBench::PinPositions(RackStage)) {
            ThrowBench::AddBarePin(scene, position);
        }
        const auto skeleton = resources.LoadTemplate("Figures/Humanoid");
        for (const Engine::Vector3& spot : FigureSpots) {
            Engine::GameObject& figure = resources.Instantiate(*skeleton);
            figure.GetTransform().SetPosition(spot);
            // Limp from the start: physics alone, no animation.
            figure.GetComponent<Engine::Animator>()->SetEnabled(false);
            for (auto* bone : figure.GetComponentsInChildren<Engine::Rigidbody>()) {
                bone->SetKinematic(false);
            }
        }
        Engine::GameObject& ballObject = scene.CreateGameObject("Ball");
        ballObject.GetTransform().SetPosition({0.0f, 0.45f, 8.0f});
        ballObject.AddComponent<Engine::SphereCollider>().SetRadius(0.38f);
        ball = &ballObject.AddComponent<Engine::Rigidbody>();
        ball->SetKinematic(true);
        physics.Refresh();
    }

    /// Drives the ball straight down the lane at throwing speed for `ticks` physics ticks.
    void Roll(int ticks) { ThrowBench::RollBall(*ball, physics, ticks); }
};

int ticksOfAGameThrow = 0;

void GameThrowWithFiguresToVerdict(benchmark::State& state) {
    BenchAssets assets;
    int fallen = 0;
    int figuresDown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<GameRun>(assets);
        state.ResumeTiming();
        ticksOfAGameThrow = run->ThrowToVerdict();
        fallen = run->fallen;
        figuresDown = run->figuresDown;
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["ticks"] = ticksOfAGameThrow;
    state.counters["fallen"] = fallen;
    state.counters["figuresDown"] = figuresDown;
}
BENCHMARK(GameThrowWithFiguresToVerdict)->Unit(benchmark::kMillisecond);

void BarePhysicsSameBodiesSameTicks(benchmark::State& state) {
    const int ticks = ticksOfAGameThrow > 0 ? ticksOfAGameThrow : 300;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<BareWorld>();
        state.ResumeTiming();
        world->Roll(ticks);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["ticks"] = ticks;
}
BENCHMARK(BarePhysicsSameBodiesSameTicks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
