// Costs of the frame loop's own machinery: ticking components, tweens, routines, events and
// handles, each at the counts one stage of pins and its UI bring along.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/events/Event.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr double Frame = 1.0 / 60.0;

struct Spinner : Engine::Component {
    float angle = 0.0f;
    void Update() override { angle += GetRuntime().GetTime().DeltaTime(); }
};

// One frame with N ticking components, a quarter of them on inactive objects.
void FrameWithComponents(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.CreateScene("Bench");
    for (int i = 0; i < state.range(0); ++i) {
        Engine::GameObject& object = scene.CreateGameObject("Pin");
        object.AddComponent<Spinner>();
        if (i % 4 == 0) object.SetActive(false);
    }
    for (auto _ : state) runtime.RunFrame(Frame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithComponents)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A frame with N transform tweens that never end (yoyo loops).
void TweenPass(benchmark::State& state) {
    Engine::Runtime runtime;
    auto& tweens = runtime.AddModule(std::make_unique<Engine::TweenManager>(runtime));
    Engine::Scene& scene = runtime.CreateScene("Bench");
    for (int i = 0; i < state.range(0); ++i) {
        Engine::Transform& t = scene.CreateGameObject("Coin").GetTransform();
        tweens.Move(t, Engine::Vector3(1.0f, 2.0f, 3.0f), 0.7f)
            ->SetLoops(-1, Engine::LoopType::Yoyo)
            .SetId(&t);
    }
    for (auto _ : state) runtime.RunFrame(Frame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweenPass)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

Engine::Task<> WaitForever(const bool& stop) {
    while (!stop) co_await Engine::WaitForSeconds(0.5f);
}

// N routines parked on game-time waits, resumed by the frames that end their waits.
void RoutinePass(benchmark::State& state) {
    Engine::Runtime runtime;
    auto& routines = runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
    bool stop = false;
    for (int i = 0; i < state.range(0); ++i) routines.StartRoutine(WaitForever(stop));
    for (auto _ : state) runtime.RunFrame(Frame);
    stop = true;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RoutinePass)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Raising a class-wide channel with N listeners, as a level state change does.
void EventRaise(benchmark::State& state) {
    Engine::Event<int> event;
    int heard = 0;
    std::vector<Engine::Subscription> listeners;
    for (int i = 0; i < state.range(0); ++i) {
        listeners.push_back(event.Subscribe([&heard](int v) { heard += v; }));
    }
    for (auto _ : state) event.Invoke(1);
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventRaise)->Arg(1)->Arg(16)->Arg(256);

// Reading a live handle: the check every component does on the objects it remembers.
void HandleRead(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.CreateScene("Bench");
    Engine::Handle<Spinner> handle = &scene.CreateGameObject("Pin").AddComponent<Spinner>();
    for (auto _ : state) benchmark::DoNotOptimize(handle.Get());
}
BENCHMARK(HandleRead);

}  // namespace

BENCHMARK_MAIN();
