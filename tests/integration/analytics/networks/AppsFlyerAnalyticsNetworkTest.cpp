/*
 * Builds the attribution network over a temporary settings file, runs Init and one Track, and
 * checks the SDK's state and the single line left in the road's folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "integration/ads/RegisterAdsTypes.h"
#include "integration/analytics/networks/AppsFlyerAnalyticsNetwork.h"
#include "sdk/ads/RegisterAdsSdkTypes.h"
#include "sdk/analytics/AppsFlyerSdk.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using namespace AnalyticsTests;
using namespace Integration::Analytics;

TEST(AppsFlyerAnalyticsNetwork, InitStartsAttributionForTheApplicationAndKeepsTheKeyOutOfTheFile) {
    ServiceRoadRuntime road;
    EngineTests::TempFolder assets;
    const std::string key = "Zx81Qw27Er63Ty45Ui09Op";
    EngineTests::TempFolder::Write(assets / "IntegrationSettings.json",
                                   R"({"type": "IntegrationSettings", "appsFlyerSettings": {"appsFlyerDevKey": ")" +
                                       key + R"("}})");
    auto& resources =
        road.runtime.AddModule(std::make_unique<Engine::Resources>(road.runtime, assets.Path()));
    // The registries are filled before the network is built and initialised, because the settings
    // file names its type as text and Resources has to match that name to a type.
    Sdk::RegisterAdsSdkTypes(resources.GetTypeRegistry());
    Integration::Ads::RegisterAdsTypes(resources.GetTypeRegistry());
    Sdk::AppsFlyerSdk sdk(road.folder.Path());
    AppsFlyerAnalyticsNetwork network(sdk, *road.application, resources);
    EXPECT_FALSE(sdk.IsInitialized()) << "nothing happens before Init";

    network.Init();
    network.Track("session_start", nullptr);

    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.GetAppId(), "com.quellbrook.larkspindle");
    const auto lines = ReadEventLines(road.folder / "analytics" / "appsflyer.jsonl");
    ASSERT_EQ(lines.size(), 1u) << "attribution takes no events";
    EXPECT_EQ(lines[0]["parameters"]["app_id"], "com.quellbrook.larkspindle");
    EXPECT_EQ(lines[0]["parameters"]["callback_object"], "AppsFlyerTrackerCallbacks");
    // Compared with the SDK's own flag, not a fixed value, so the check holds whether debug is on
    // or off.
    EXPECT_EQ(lines[0]["parameters"]["debug"], sdk.IsDebug());
    // Searches the raw text of the file, so the key would be found under any field name and not
    // just in the parameters checked above.
    EXPECT_EQ(EngineTests::TempFolder::Read(road.folder / "analytics" / "appsflyer.jsonl").find(key),
              std::string::npos);
}
