// Cost of animating a stage full of figures: every animator samples its clip's tracks and writes
// the poses each frame. Compares the per-figure cost as the crowd grows and as clips get more
// tracks, so a change in sampling or binding shows up as a change of slope.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Runtime.h"

namespace {

using namespace Engine;

std::shared_ptr<AnimatorController> WalkController(int boneCount) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorParameter moving;
    moving.name = "IsMoving";
    moving.type = AnimatorParameterType::Bool;
    controller->parameters.push_back(moving);
    AnimationClip walk;
    walk.name = "Walk";
    walk.length = 1.0f;
    walk.loop = true;
    walk.events.push_back({0.5f, "Step"});
    for (int bone = 0; bone < boneCount; ++bone) {
        AnimationTrack track;
        track.path = "Bone" + std::to_string(bone);
        for (int key = 0; key <= 8; ++key) {
            const float time = key / 8.0f;
            track.position.push_back({time, {0.0f, 0.1f * key, 0.0f}});
            track.rotation.push_back({time, Math::Euler({0.0f, 10.0f * key, 0.0f})});
        }
        walk.tracks.push_back(track);
    }
    controller->clips.push_back(walk);
    AnimatorLayer layer;
    AnimatorState state;
    state.name = "Walk";
    state.clip = "Walk";
    layer.states.push_back(state);
    AnimatorTransition stay;  // checked every frame, never taken
    stay.from = "Walk";
    stay.to = "Walk";
    stay.conditions.push_back({"IsMoving", AnimatorConditionMode::If, 0.0f});
    layer.transitions.push_back(stay);
    controller->layers.push_back(layer);
    return controller;
}

struct StepListener : Component, IAnimationEventReceiver {
    bool OnAnimationEvent(std::string_view function) override { return function == "Step"; }
};

// range(0): figures on the stage; range(1): animated bones per figure.
void AnimatedFiguresFrame(benchmark::State& state) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Bench");
    const auto controller = WalkController(static_cast<int>(state.range(1)));
    for (int figure = 0; figure < state.range(0); ++figure) {
        GameObject& root = scene.CreateGameObject("Figure");
        for (int bone = 0; bone < state.range(1); ++bone) {
            scene.CreateGameObject("Bone" + std::to_string(bone), &root.GetTransform());
        }
        root.AddComponent<StepListener>();
        root.AddComponent<Animator>().SetController(controller);
    }
    runtime.RunFrame(1.0 / 60.0);
    for (auto _ : state) runtime.RunFrame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bones/frame"] = static_cast<double>(state.range(0) * state.range(1));
}
BENCHMARK(AnimatedFiguresFrame)
    ->Args({1, 16})
    ->Args({32, 16})
    ->Args({32, 64})
    ->Args({256, 16})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
