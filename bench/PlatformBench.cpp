// Costs of the platform services the game leans on every frame or on every progress change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/threading/MainThreadQueue.h"
#include "platform/desktop/InterfaceReachability.h"
#include "tests/engine/support/TempFolder.h"

namespace {

// The progress record writes and flushes after every change: one atomic, synced replace.
void PreferenceSaveAfterOneChange(benchmark::State& state) {
    EngineTests::TempFolder folder;
    Engine::Log log;
    Engine::PreferenceStore store(folder.Path(), log);
    for (int i = 0; i < state.range(0); ++i) store.SetInt("key" + std::to_string(i), i);
    int coins = 0;
    for (auto _ : state) {
        store.SetString("Progress", "{\"_coinsCount\":" + std::to_string(++coins) + "}");
        benchmark::DoNotOptimize(store.Save());
    }
}
BENCHMARK(PreferenceSaveAfterOneChange)->Arg(8)->Arg(256)->Unit(benchmark::kMicrosecond);

void PreferenceReadByKey(benchmark::State& state) {
    EngineTests::TempFolder folder;
    Engine::Log log;
    Engine::PreferenceStore store(folder.Path(), log);
    for (int i = 0; i < 256; ++i) store.SetFloat("key" + std::to_string(i), 0.5f * i);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetFloat("key200"));
}
BENCHMARK(PreferenceReadByKey);

void MainThreadQueuePostAndDrain(benchmark::State& state) {
    Engine::MainThreadQueue queue;
    int ran = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) queue.Post([&ran] { ++ran; });
        queue.OnInput();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MainThreadQueuePostAndDrain)->Arg(1)->Arg(64);

// The interstitial retry asks every frame while a load has failed.
void ReachabilityCheck(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Desktop::InterfaceReachability::Current());
}
BENCHMARK(ReachabilityCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
