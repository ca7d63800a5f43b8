// Cost of the ball's flight step: one frame's easing or rolling move with its sphere sweep, in
// clear air over the floor and through a rack of pins, and how many heap allocations a step
// makes once the ball is under way (the flight should make none in clear air).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/targets/SphereCaster.h"
#include "game/throwing/CurveMover.h"
#include "game/throwing/ProjectilePhysics.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace Engine;

constexpr int BallLayer = 8;

/// A floor 400 deep, an optional rack of standing pins 30 ahead, and the ball rolling along +z
/// at constant speed for as long as the benchmark runs.
struct Lane {
    Runtime runtime;
    PhysicsWorld& physics = runtime.AddModule(std::make_unique<PhysicsWorld>());
    Scene& scene = runtime.CreateScene("Bench");
    Bowling::ProjectilePhysics* ball = nullptr;
    Bowling::CurveMover* leader = nullptr;

    explicit Lane(int pins) {
        GameObject& floor = scene.CreateGameObject("Floor");
        floor.GetTransform().SetPosition({0, -0.25f, 200});
        floor.AddComponent<BoxCollider>().SetSize({16, 0.5f, 400});
        for (int i = 0; i < pins; ++i) {
            GameObject& pin = scene.CreateGameObject("Pin");
            pin.GetTransform().SetPosition({(i % 4) * 1.2f - 1.8f, 0, 38.0f + (i / 4) * 1.2f});
            auto& capsule = pin.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.27f);
            capsule.SetHeight(1.5f);
            capsule.SetCenter({0, 0.75f, 0});
            pin.AddComponent<Rigidbody>().SetKinematic(true);
        }
        auto settings = std::make_shared<Bowling::ProjectileSettings>();
        settings->speed = 20.0f;
        settings->stopInfo.duration = 1e6f;
        settings->stopInfo.curve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

        GameObject& object = scene.CreateGameObject("Ball");
        object.GetTransform().SetPosition({0, 0.45f, 8});
        object.BeginConstruction();
        auto& body = object.AddComponent<Rigidbody>();
        body.SetKinematic(true);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(0.38f);
        // As in the ball template: the ball lives on its own layer, which its sweep leaves out.
        object.SetLayer(BallLayer);
        object.AddComponent<Bowling::SphereCaster>().layerMask =
            LayerMask::All().Without(BallLayer);
        ball = &object.AddComponent<Bowling::ProjectilePhysics>();
        ball->settings = settings;
        ball->rigidbody = &body;
        ball->collider = &sphere;
        object.FinishConstruction();

        leader = &scene.CreateGameObject("Leader").AddComponent<Bowling::CurveMover>();
        leader->SetStartPosition({0, 0.45f, 8});
        // A curve without length ends at once: the ball rolls straight on from the first frame.
        leader->StartMove({{0, 0, 0}, {0, 0, 0}, 0.45f}, settings->speed);
        ball->StartMove(leader->GetTransform(), 0.0f);
        runtime.RunFrame(1.0 / 60.0);
        runtime.RunFrame(1.0 / 60.0);
    }
};

void BallStepInClearAir(benchmark::State& state) {
    Lane lane(0);
    long long before = allocations.load();
    long long steps = 0;
    for (auto _ : state) {
        lane.ball->Update();
        ++steps;
        if (lane.ball->GetTransform().GetPosition().z > 380.0f) {
            state.PauseTiming();
            lane.ball->GetTransform().SetPosition({0, 0.45f, 8});
            state.ResumeTiming();
        }
    }
    state.counters["allocationsPerStep"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(steps));
}
BENCHMARK(BallStepInClearAir);

void BallStepThroughARack(benchmark::State& state) {
    Lane lane(static_cast<int>(state.range(0)));
    long long before = allocations.load();
    long long steps = 0;
    for (auto _ : state) {
        // Each pass sweeps the stretch of lane holding the rack.
        state.PauseTiming();
        if (lane.ball->GetTransform().GetPosition().z > 46.0f ||
            lane.ball->GetTransform().GetPosition().z < 34.0f) {
            lane.ball->GetTransform().SetPosition({0, 0.45f, 35});
        }
        state.ResumeTiming();
        lane.ball->Update();
        ++steps;
    }
    state.counters["allocationsPerStep"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(steps));
}
BENCHMARK(BallStepThroughARack)->Arg(4)->Arg(12);

}  // namespace

BENCHMARK_MAIN();
