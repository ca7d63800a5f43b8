/*
 * Checks how remote settings reach the RemoteConfig record. RemoteSettings takes a JSON text
 * through Apply, and the monitor, once initialized, copies the matching keys into its record and
 * tells its subscribers. The tests follow the record through its defaults, a full update, and
 * updates with missing or broken values. The last one gets the monitor from the container and
 * checks that it follows updates only until the container is disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "integration/remote_config/RemoteConfig.h"
#include "integration/remote_config/RemoteConfigInstaller.h"
#include "integration/remote_config/RemoteOptionsMonitor.h"

using Integration::RemoteConfig::IOptionsMonitor;
using Integration::RemoteConfig::RemoteConfig;
using Integration::RemoteConfig::RemoteOptionsMonitor;
using Strings = std::vector<std::string>;

namespace {

class RemoteOptionsMonitorTest : public testing::Test {
  protected:
    RemoteOptionsMonitorTest()
        : remote(runtime.AddModule(std::make_unique<Engine::RemoteSettings>(
              runtime, Engine::RemoteSettingsOptions{}, nullptr))),
          monitor(remote, runtime.GetLog()) {
        // The monitor is initialized before any test applies settings, so the first Apply already
        // reaches it.
        monitor.Initialize();
    }

    // The runtime owns the settings module, and the monitor is built from both. They are declared
    // in that order because members are made from top to bottom and destroyed in reverse.
    Engine::Runtime runtime;
    Engine::RemoteSettings& remote;
    RemoteOptionsMonitor<RemoteConfig> monitor;
};

}  // namespace

TEST_F(RemoteOptionsMonitorTest, BeforeAnyUpdateTheRecordHoldsItsOwnDefaults) {
    const RemoteConfig& options = monitor.CurrentValue();
    // This is the largest 32-bit signed number, so without a remote value the limit is never
    // reached in practice.
    EXPECT_EQ(options.MaxIntersPerSession, 2147483647);
    EXPECT_EQ(options.InterTimeout, 1);
    EXPECT_EQ(options.RewardTimeout, 1);
    EXPECT_TRUE(options.InterPlacements.value.empty());
    EXPECT_EQ(RemoteOptionsMonitor<RemoteConfig>::GetOptionsFields(),
              (Strings{"InterPlacements", "InterTimeout", "RewardTimeout", "MaxIntersPerSession"}));
}

TEST_F(RemoteOptionsMonitorTest, AnUpdateFillsEachMemberFromItsKeyAndAnnouncesItself) {
    int updates = 0;
    auto heard =
        monitor.OnUpdated().Subscribe([&](IOptionsMonitor<RemoteConfig>& sender,
                                          const Integration::RemoteConfig::OptionsUpdateArgs&) {
            EXPECT_EQ(&sender, &monitor);
            ++updates;
        });
    // Keys carry the record's name and a dot. The bare "InterTimeout" with 99 is there to be
    // ignored. The placement list is JSON inside a JSON string, so it is parsed a second time.
    remote.Apply(R"({"RemoteConfig.InterTimeout": 5, "RemoteConfig.RewardTimeout": 8589934592,
                     "RemoteConfig.MaxIntersPerSession": 3,
                     "RemoteConfig.InterPlacements": "{\"value\": [\"level_end\", \"restart\"]}",
                     "InterTimeout": 99})",
                 "test");
    const RemoteConfig& options = monitor.CurrentValue();
    // One Apply with four matching keys gives one announcement, not one per member.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(options.InterTimeout, 5);
    // This is 2 to the power of 33; cut to 32 bits it would read as 0.
    EXPECT_EQ(options.RewardTimeout, 8589934592) << "a 64-bit value";
    EXPECT_EQ(options.MaxIntersPerSession, 3);
    EXPECT_EQ(options.InterPlacements.value, (Strings{"level_end", "restart"}));
}

TEST_F(RemoteOptionsMonitorTest, AMissingKeyKeepsTheValueAndAMissingOrBadPlacementListIsEmpty) {
    struct Case {
        const char* name;
        const char* placements;  // the remote value, as JSON; nullptr: no key
    };
    const Case cases[] = {
        {"no key", nullptr},
        {"not JSON", R"("{\"value\": [")"},
        {"wrong shape", R"("{\"value\": 3}")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts by filling the list with "menu", so an empty list afterwards must come
        // from the second Apply and not from the case before.
        remote.Apply(
            R"({"RemoteConfig.InterTimeout": 5, "RemoteConfig.InterPlacements": {"value": ["menu"]}})",
            "test");
        ASSERT_EQ(monitor.CurrentValue().InterPlacements.value, Strings{"menu"})
            << "an object reads as its JSON text";
        // The second text leaves out InterTimeout in every case. For "wrong shape" it also has the
        // placements key, with the text {"value": 3}, where a number stands in place of the list.
        std::string next = R"({"RemoteConfig.MaxIntersPerSession": 4)";
        if (c.placements)
            next += std::string(R"(, "RemoteConfig.InterPlacements": )") + c.placements;
        remote.Apply(next + "}", "test");
        // The two members treat a missing key differently: the list is emptied, while the number 5
        // below stays.
        EXPECT_TRUE(monitor.CurrentValue().InterPlacements.value.empty());
        EXPECT_EQ(monitor.CurrentValue().InterTimeout, 5)
            << "kept: its current value is the default";
        EXPECT_EQ(monitor.CurrentValue().MaxIntersPerSession, 4);
    }
}

TEST(RemoteConfigInstaller, BindsOneMonitorThatFollowsUpdatesUntilTheContextEnds) {
    Engine::Runtime runtime;
    auto& remote = runtime.AddModule(std::make_unique<Engine::RemoteSettings>(
        runtime, Engine::RemoteSettingsOptions{}, nullptr));
    auto container = std::make_unique<Engine::DiContainer>(runtime, nullptr);
    container->Install<Integration::RemoteConfig::RemoteConfigInstaller>();
    container->FinishInstall();
    auto& options = container->Resolve<IOptionsMonitor<RemoteConfig>>();
    // The interface is bound to a single monitor, so all who ask for it read the same record.
    EXPECT_EQ(&options, &container->Resolve<IOptionsMonitor<RemoteConfig>>());
    remote.Apply(R"({"RemoteConfig.InterTimeout": 7})", "test");
    EXPECT_EQ(options.CurrentValue().InterTimeout, 7) << "started with the context";
    // The container is disposed but not yet destroyed, as `options` is still read below. The
    // second Apply must leave the 7 in place, which shows that the monitor no longer listens.
    container->Dispose();
    remote.Apply(R"({"RemoteConfig.InterTimeout": 9})", "test");
    EXPECT_EQ(options.CurrentValue().InterTimeout, 7) << "stopped with it";
}
