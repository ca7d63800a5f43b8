// Reading a remote settings document of many keys, which happens on the main thread in the
// frame its fetch ends: the document reader as the game uses it, beside a parse of the same
// text into the file-ordered JSON the reader held its values in before (its lookups compare a
// new key with every key already read).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/remote_settings/RemoteSettingsDocument.h"
#include "engine/resources/Json.h"
#include "integration/remote_config/RemoteSettingsHandler.h"

namespace {

// The game's four pacing values and `keys` more that the game does not read.
std::string WideDocument(std::int64_t keys) {
    std::string text = R"({"interstitialInterval": 12, "rewardedInterval": 25)";
    for (std::int64_t i = 0; i < keys; ++i) text += ",\"k" + std::to_string(i) + "\":1";
    return text + "}";
}

void RemoteDocumentRead(benchmark::State& state) {
    const std::string text = WideDocument(state.range(0));
    const auto rules = Integration::RemoteConfig::RemoteSettingsHandler::Rules();
    std::string problem;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::RemoteSettingsDocument::Parse(text, rules, problem));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(RemoteDocumentRead)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond);

void FileOrderedJsonRead(benchmark::State& state) {
    const std::string text = WideDocument(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FileOrderedJsonRead)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
