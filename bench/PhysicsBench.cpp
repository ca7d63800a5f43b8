// Cost of the physics work the game does every frame: the ball's sphere sweep through a rack
// and one simulation tick with a rack of knocked pins.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace Engine;

// Builds a floor and rows of ten pins that both benchmarks measure, with the pins either kinematic
// or simulated.
struct Stage {
    Runtime runtime;
    // Initialised from runtime, as is scene, so runtime must stay declared above them both.
    PhysicsWorld& physics = runtime.AddModule(std::make_unique<PhysicsWorld>());
    Scene& scene = runtime.CreateScene("Bench");

    explicit Stage(int pins, bool kinematic) {
        GameObject& floor = scene.CreateGameObject("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({40, 1, 200});
        for (int i = 0; i < pins; ++i) {
            GameObject& pin = scene.CreateGameObject("Pin");
            // Integer division starts a new row every ten pins: pin 23 stands at x = 3 * 0.6 - 2.7
            // = -0.9, z = 2 * 0.6 = 1.2.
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
        // The path runs along x = 0.3, the sixth column. Neighbouring columns are 0.6 away, beyond
        // the radii's sum of 0.3 + 0.15, so each row offers one pin; ten rows end at z = 5.4,
        // before the sweep stops at z = 7.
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
        // Pushing near the top, 1.1 above the base, tips a pin over instead of just sliding it.
        body->AddForceAtPosition({0, 0, 2}, body->GetPosition() + Vector3(0, 1.1f, 0),
                                 ForceMode::Impulse);
    }
    // Iterations continue one simulation, each 0.02 s further on.
    for (auto _ : state) stage.physics.OnPhysicsTick(0.02f);
}
BENCHMARK(TickWithTumblingPins)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
