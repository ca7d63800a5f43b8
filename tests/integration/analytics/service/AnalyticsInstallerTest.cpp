/*
 * Runs the real analytics installer in a dependency container and checks both the lifetimes of its
 * bindings and a whole launch from save file to network output. ModuleContext writes the settings,
 * registers the types and adds the four SDK modules; Install then fills the container. The SDKs
 * write their events as JSON lines under the road's folder, and the launch test reads those files
 * back. Files a test wants the game to find must be written before Install.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "integration/analytics/RegisterAnalyticsTypes.h"
#include "integration/analytics/networks/FirebaseService.h"
#include "integration/analytics/parameters/CommonParametersProvider.h"
#include "integration/analytics/service/AnalyticsInstaller.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"
#include "integration/analytics/service/GameAnalytics.h"
#include "library/save/SaveSystemInstaller.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "integration/ads/RegisterAdsTypes.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "sdk/ads/RegisterAdsSdkTypes.h"
#include "sdk/analytics/AppsFlyerSdk.h"
#include "sdk/analytics/FacebookSdk.h"
#include "sdk/analytics/FirebaseSdk.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using namespace AnalyticsTests;
using namespace Integration::Analytics;
using TorvaneCommon::Geolocation::GeolocationManager;

namespace {

/// A project-wide container filled by the save system's and the analytics module's installers,
/// over the stand-in SDKs and settings of its own.
struct ModuleContext {
    ModuleContext() {
        // The lookup address is a closed port on this machine, so the geolocation request fails
        // quickly and no test depends on the network.
        EngineTests::TempFolder::Write(
            assets / "Settings" / "Geolocation.json",
            R"({"type": "GeolocationSettings", "url": ")" + ServiceRoadRuntime::ClosedGeolocation() + R"("})");
        EngineTests::TempFolder::Write(
            assets / "IntegrationSettings.json",
            R"({"type": "IntegrationSettings", "appsFlyerSettings": {"appsFlyerDevKey": "Zx81Qw27Er63Ty45Ui09Op"}})");
        Engine::Runtime& runtime = road.runtime;
        // Resources comes first because the registrations below need its type registry. The
        // settings files are already on disk by now.
        auto& resources = runtime.AddModule(std::make_unique<Engine::Resources>(runtime, assets.Path()));
        Sdk::RegisterAdsSdkTypes(resources.GetTypeRegistry());
        Integration::Ads::RegisterAdsTypes(resources.GetTypeRegistry());
        RegisterAnalyticsTypes(resources.GetTypeRegistry());
        runtime.AddModule(std::make_unique<Sdk::AppMetricaSdk>(road.folder.Path()));
        runtime.AddModule(std::make_unique<Sdk::AppsFlyerSdk>(road.folder.Path()));
        runtime.AddModule(std::make_unique<Sdk::FirebaseSdk>(road.folder.Path()));
        runtime.AddModule(std::make_unique<Sdk::FacebookSdk>(road.folder.Path(), runtime.GetTime()));
    }
    // Kept apart from the constructor, so a test can put a save file in the road's folder before
    // the save system is installed. FinishInstall comes last, after every binding is in place.
    void Install() {
        container.Install<TorvaneCommon::SaveSystem::SaveSystemInstaller>();
        container.Bind<Core::MonoEventsBroadcaster>().FromNewComponentOnNewGameObject().AsSingle();
        container.Install<AnalyticsInstaller>();
        container.FinishInstall();
    }

    ServiceRoadRuntime road;
    EngineTests::TempFolder assets;
    // Declared last, so it is destroyed first, while the runtime and scene it refers to and the
    // temporary folders still exist.
    Engine::DiContainer container{road.runtime, &road.runtime.GetPersistentScene()};
};

}  // namespace

TEST(AnalyticsInstaller, TransientBindingsGiveNewObjectsAndTheOthersOneEach) {
    ModuleContext context;
    context.Install();
    Engine::DiContainer& c = context.container;
    // Comparing addresses tells the lifetimes apart: two resolves of a transient binding give
    // different objects, two of a single one give the same object.
    EXPECT_NE(&c.Resolve<FirebaseService>(), &c.Resolve<FirebaseService>());
    EXPECT_NE(&c.Resolve<EventBuffer>(), &c.Resolve<EventBuffer>());
    EXPECT_NE(&c.Resolve<EventFlusher>(), &c.Resolve<EventFlusher>());
    EXPECT_EQ(&c.Resolve<GeolocationManager>(), &c.Resolve<GeolocationManager>());
    EXPECT_EQ(&c.Resolve<CommonParametersProvider>(), &c.Resolve<CommonParametersProvider>());
    EXPECT_EQ(&c.Resolve<IAnalyticsService>(), &c.Resolve<IAnalyticsService>());
    EXPECT_EQ(&c.Resolve<GameAnalytics>(), &c.Resolve<GameAnalytics>());
    // The two lists are compared as wholes, so a repeated ResolveAll must give the same networks
    // in the same order.
    EXPECT_EQ(c.ResolveAll<IAnalyticsNetwork>(), c.ResolveAll<IAnalyticsNetwork>());
    EXPECT_EQ(c.ResolveAll<IAnalyticsNetwork>().size(), 4u);
}

TEST(AnalyticsInstaller, AModuleContextSendsTheSessionEventsToEveryNetworkWithTheCommonParameters) {
    ModuleContext context;
    // The last session began ten minutes ago: the launch starts a new one.
    const auto began = std::chrono::floor<std::chrono::seconds>(Clock::now()) - std::chrono::minutes(10);
    // The start was floored to whole seconds, so multiplying by 1000 gives the install time in
    // milliseconds exactly, with no remainder to upset the open_timestamp check below.
    const std::int64_t beganSeconds = std::chrono::duration_cast<std::chrono::seconds>(began.time_since_epoch()).count();
    // The units differ by field: installTime is in milliseconds and startSessionTime in seconds.
    // Both name the same moment, and the end times are zero because no end was recorded.
    EngineTests::TempFolder::Write(context.road.folder / "Saves" / "AnalyticsData.sav",
                                   "{\n  \"$type\": \"Core.Data.AnalyticsData, GameCode\",\n"
                                   "  \"installTime\": " + std::to_string(beganSeconds * 1000) + ",\n"
                                   "  \"startSessionTime\": " + std::to_string(beganSeconds) + ",\n"
                                   "  \"sessionId\": 3,\n  \"endSessionTime\": 0,\n"
                                   "  \"endSessionTimeMillis\": 0\n}");
    context.Install();
    GameAnalytics& analytics = context.container.Resolve<GameAnalytics>();
    analytics.Init();
    analytics.StartSession();

    const auto analyticsFolder = context.road.folder / "analytics";
    // The SDKs' own lines (activations) aside, each network got the two session events.
    const auto sessionLines = [&](const char* service) {
        std::vector<Engine::Json> lines;
        for (Engine::Json& line : ReadEventLines(analyticsFolder / (std::string(service) + ".jsonl"))) {
            if (line["name"].get<std::string>().starts_with("session_")) lines.push_back(line);
        }
        return lines;
    };
    // Events reach these two files over several frames, so the test runs frames until both events
    // are in each, and fails here if they never arrive.
    ASSERT_TRUE(EngineTests::RunFramesUntil(context.road.runtime, [&] {
        return sessionLines("firebase").size() == 2 && sessionLines("facebook").size() == 2;
    }));
    for (const char* service : {"appmetrica", "firebase", "facebook"}) {
        SCOPED_TRACE(service);
        const auto lines = sessionLines(service);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["name"], "session_end");
        EXPECT_EQ(lines[1]["name"], "session_start");
        // The end event closes the saved session, 3, and the start event belongs to the next one,
        // 4. This holds only if the end is sent before the number goes up.
        EXPECT_EQ(lines[0]["parameters"]["session_id"], 3);
        EXPECT_EQ(lines[1]["parameters"]["session_id"], 4);
        EXPECT_EQ(lines[1]["parameters"]["open_timestamp"], beganSeconds * 1000);
        EXPECT_EQ(lines[1]["parameters"].size(), 9u);
    }
    // The one line is the SDK's own start of attribution; the session events add nothing to it.
    EXPECT_EQ(ReadEventLines(analyticsFolder / "appsflyer.jsonl").size(), 1u);
}
