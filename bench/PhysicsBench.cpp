// Cost of the physics work the game does every frame: the ball's sphere sweep through a rack,
// one simulation tick with a rack of knocked pins, and a stage with humanoid figures animated
// (kinematic bones) or collapsing (jointed dynamic bones) beside its pins.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"

namespace {

using namespace Engine;

struct Stage {
    Runtime runtime;
    PhysicsWorld& physics = runtime.AddModule(std::make_unique<PhysicsWorld>());
    Scene& scene = runtime.CreateScene("Bench");

    explicit Stage(int pins, bool kinematic) {
        GameObject& floor = scene.CreateGameObject("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({40, 1, 200});
        for (int i = 0; i < pins; ++i) {
            GameObject& pin = scene.CreateGameObject("Pin");
            pin.GetTransform().SetPosition(
                {static_cast<float>(i % 10) * 0.6f - 2.7f, 0, static_cast<float>(i / 10) * 0.6f});
            auto& capsule = pin.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.15f);
            capsule.SetHeight(1.2f);
            capsule.SetCenter({0, 0.6f, 0});
            pin.AddComponent<Rigidbody>().SetKinematic(kinematic);
        }
        physics.Refresh();
    }
};

void SphereSweepAcrossStage(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), true);
    size_t hits = 0;
    for (auto _ : state) {
        auto found = stage.physics.SphereCastAll({0.3f, 0.6f, -5}, 0.3f, {0, 0, 1}, 12.0f);
        hits += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hitsPerSweep"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(SphereSweepAcrossStage)->Arg(10)->Arg(100);

void TickWithTumblingPins(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), false);
    for (auto* body : stage.scene.FindObjectsOfType<Rigidbody>()) {
        body->AddForceAtPosition({0, 0, 2}, body->GetPosition() + Vector3(0, 1.1f, 0),
                                 ForceMode::Impulse);
    }
    for (auto _ : state) stage.physics.OnPhysicsTick(0.02f);
}
BENCHMARK(TickWithTumblingPins)->Arg(10)->Arg(100);

// A stage of ten standing pins and range(0) designer figures in a row behind them.
struct FigureStage : Stage {
    Resources& resources = runtime.AddModule(std::make_unique<Resources>(
        runtime, std::filesystem::path(__FILE__).parent_path().parent_path() / "assets"));
    std::vector<Rigidbody*> bones;
    std::vector<Animator*> animators;

    explicit FigureStage(int figures) : Stage(10, true) {
        RegisterPhysicsTypes(resources.GetTypeRegistry());
        RegisterAnimationTypes(resources.GetTypeRegistry());
        const auto figure = resources.LoadTemplate("Figures/Humanoid");
        for (int i = 0; i < figures; ++i) {
            GameObject& root = resources.Instantiate(*figure);
            root.GetTransform().SetPosition({static_cast<float>(i % 5) * 1.2f - 2.4f, 0,
                                             8.0f + static_cast<float>(i / 5) * 1.5f});
            for (Rigidbody* bone : root.GetComponentsInChildren<Rigidbody>()) bones.push_back(bone);
            animators.push_back(root.GetComponent<Animator>());
        }
        physics.Refresh();
    }
};

// Figures waiting for the ball: one frame of one physics tick, in which each animator poses
// its kinematic bones and the simulation carries their bodies along.
void FrameWithAnimatedFigures(benchmark::State& state) {
    FigureStage stage(static_cast<int>(state.range(0)));
    for (auto _ : state) stage.runtime.RunFrame(0.02);
    state.counters["bodies"] = static_cast<double>(stage.bones.size() + 10);
}
BENCHMARK(FrameWithAnimatedFigures)->Arg(3)->Arg(10);

// Figures knocked into ragdolls: the first two seconds of their fall, measured tick by tick
// and started over, so the cost is that of bones in motion rather than at rest.
void TickWithCollapsingFigures(benchmark::State& state) {
    constexpr int TicksPerFall = 100;
    std::unique_ptr<FigureStage> stage;
    int ticks = TicksPerFall;
    for (auto _ : state) {
        if (ticks == TicksPerFall) {
            state.PauseTiming();
            stage = std::make_unique<FigureStage>(static_cast<int>(state.range(0)));
            for (Animator* animator : stage->animators) animator->SetEnabled(false);
            for (Rigidbody* bone : stage->bones) bone->SetKinematic(false);
            for (size_t i = 0; i < stage->bones.size(); i += 11) {
                stage->bones[i]->AddForce({0, 0, -40}, ForceMode::Impulse);
            }
            ticks = 0;
            state.ResumeTiming();
        }
        stage->physics.OnPhysicsTick(0.02f);
        ++ticks;
    }
}
BENCHMARK(TickWithCollapsingFigures)->Arg(3)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
