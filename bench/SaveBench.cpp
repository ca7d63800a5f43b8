// Costs of loading and saving the player's profile: the text of one record, reading it back,
// and the container's start-up load and its save pass (two files replaced and synced).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "library/profile/UserData.h"
#include "library/profile/UserInventory.h"
#include "library/save/DataContainer.h"
#include "tests/engine/support/TempFolder.h"

namespace {

using TorvaneCommon::SaveSystem::DataContainer;
using TorvaneCommon::UserProfile::UserData;
using TorvaneCommon::UserProfile::UserInventory;

// An inventory with the two currencies and `items` owned goods.
void Fill(UserInventory& inventory, std::int64_t items) {
    inventory.InitDefaultData();
    inventory.AddItem("coins", 12345);
    inventory.AddItem("keys", 3);
    for (std::int64_t i = 0; i < items; ++i) inventory.AddItem("skin_" + std::to_string(i), 1);
}

void InventoryToText(benchmark::State& state) {
    UserInventory inventory;
    Fill(inventory, state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(inventory.SerializeData());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(InventoryToText)->RangeMultiplier(8)->Range(8, 4096)->Complexity(benchmark::oN);

void InventoryFromText(benchmark::State& state) {
    UserInventory inventory;
    Fill(inventory, state.range(0));
    const std::string text = inventory.SerializeData();
    for (auto _ : state) benchmark::DoNotOptimize(UserInventory::Deserialize(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(InventoryFromText)->RangeMultiplier(8)->Range(8, 4096)->Complexity(benchmark::oN);

// Start-up: both profile records registered and read from their files.
void ProfileLoadAtStartUp(benchmark::State& state) {
    EngineTests::TempFolder data;
    Engine::Log log;
    {
        DataContainer first(data.Path(), log);
        first.RegisterSaveable<UserInventory>().RegisterSaveable<UserData>();
        Fill(first.GetData<UserInventory>(), state.range(0));
        first.Save();
    }
    for (auto _ : state) {
        DataContainer container(data.Path(), log);
        container.RegisterSaveable<UserInventory>().RegisterSaveable<UserData>();
        benchmark::DoNotOptimize(container.GetData<UserInventory>().GetItemCount("coins"));
    }
}
BENCHMARK(ProfileLoadAtStartUp)->Arg(8)->Arg(512)->Unit(benchmark::kMicrosecond);

// Focus loss: every registered file rewritten through a synced temporary file and a rename.
void ProfileSaveOnFocusLoss(benchmark::State& state) {
    EngineTests::TempFolder data;
    Engine::Log log;
    DataContainer container(data.Path(), log);
    container.RegisterSaveable<UserInventory>().RegisterSaveable<UserData>();
    Fill(container.GetData<UserInventory>(), state.range(0));
    for (auto _ : state) container.Save();
}
BENCHMARK(ProfileSaveOnFocusLoss)->Arg(8)->Arg(512)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
