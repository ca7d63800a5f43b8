// Per-frame cost of the timing services: the tween pass over many running tweens and
// sequences, the routine pass over many parked routines, and curve evaluation. Run with growing
// counts; the per-item cost should stay flat, so a change in slope points at the pass itself.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace Engine;

// Each iteration advances the runtime by this same step, however long the pass itself takes, so
// the simulated workload doesn't depend on the machine's speed.
constexpr double FrameSeconds = 1.0 / 60.0;

void TweenPass(benchmark::State& state) {
    Runtime runtime;
    auto& tweens = runtime.AddModule(std::make_unique<TweenManager>(runtime));
    const int count = static_cast<int>(state.range(0));
    // Sized once, before any tween exists: the getters and setters below keep raw pointers to its
    // elements, so growing it later would leave them dangling.
    std::vector<float> values(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        float* value = &values[i];
        // Endless loops keep the load constant. A single one-second run would be over after about
        // 60 frames, and the remaining iterations would time a manager with nothing to do.
        tweens.To([value] { return *value; }, [value](const float& v) { *value = v; }, 1.0f, 1.0f)
            ->SetLoops(-1, LoopType::Yoyo)
            .SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
    }
    for (auto _ : state) {
        runtime.RunFrame(FrameSeconds);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TweenPass)->Arg(100)->Arg(1000)->Arg(10000);

void SequencePass(benchmark::State& state) {
    Runtime runtime;
    auto& tweens = runtime.AddModule(std::make_unique<TweenManager>(runtime));
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count, 0.0f);
    int callbacks = 0;
    for (int i = 0; i < count; ++i) {
        float* value = &values[i];
        auto sequence = tweens.CreateSequence();
        // Four tweens of 0.25 s, to 0, 1, 2 and 3, make one loop last a second, or about 60
        // frames, with a callback after each tween.
        for (int step = 0; step < 4; ++step) {
            sequence->Append(tweens.To([value] { return *value; },
                                       [value](const float& v) { *value = v; },
                                       static_cast<float>(step), 0.25f));
            sequence->AppendCallback([&callbacks] { ++callbacks; });
        }
        sequence->SetLoops(-1);
    }
    for (auto _ : state) {
        runtime.RunFrame(FrameSeconds);
        benchmark::DoNotOptimize(callbacks);
    }
    // An item here is a whole sequence with its four tweens and callbacks, so its rate can't be
    // compared directly with that of TweenPass.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SequencePass)->Arg(100)->Arg(1000);

// The coroutine keeps only the pointer across its suspensions, so the counter must outlive every
// frame that resumes it.
Task<> TickForever(int* ticks) {
    while (true) {
        ++*ticks;
        co_await WaitForNextFrame();
    }
}

// The wait is far longer than any run can simulate at 1/60 s a frame, so the routine stays parked
// throughout.
Task<> ParkedForever() {
    co_await WaitForSeconds(1e9f);
}

void RoutinePass(benchmark::State& state) {
    Runtime runtime;
    auto& scheduler = runtime.AddModule(std::make_unique<CoroutineScheduler>(runtime));
    const int count = static_cast<int>(state.range(0));
    int ticks = 0;
    for (int i = 0; i < count; ++i) {
        // Even indices resume every frame and odd ones stay parked: 100 routines are 50 of each,
        // and the time per item averages the two kinds.
        scheduler.StartRoutine(i % 2 == 0 ? TickForever(&ticks) : ParkedForever());
    }
    for (auto _ : state) {
        runtime.RunFrame(FrameSeconds);
        benchmark::DoNotOptimize(ticks);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RoutinePass)->Arg(100)->Arg(1000)->Arg(10000);

void CurveEvaluate(benchmark::State& state) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < state.range(0); ++i) {
        keys.push_back({static_cast<float>(i), static_cast<float>(i % 3), 0.5f, -0.5f});
    }
    const AnimationCurve curve(keys);
    const float end = static_cast<float>(state.range(0));
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t += 0.37f;
        // Keys end at time N - 1 but t runs up to N, so some samples fall past the last key. With
        // 2 keys, t takes 0, 0.37, 0.74, 1.11, 1.48 and 1.85 before wrapping, half of them beyond
        // the key at 1; with 256 keys that share is tiny.
        if (t > end) t = 0.0f;
    }
}
BENCHMARK(CurveEvaluate)->Arg(2)->Arg(16)->Arg(256);

}  // namespace

BENCHMARK_MAIN();
