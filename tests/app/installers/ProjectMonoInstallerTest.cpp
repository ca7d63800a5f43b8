/*
 * Starts the shipped game headlessly and inspects the dependency container its project installer
 * filled. The tests check which objects exist without being asked for, which bindings make a new
 * object on each request and which share one, and that two overlapping installers refuse to run in
 * one container. All of them start from the same helper, which loads the first scene and plays
 * three frames so that the start-up work has happened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HeadlessGame.h"
#include "app/controllers/AppController.h"
#include "app/installers/CommonServicesInstaller.h"
#include "app/installers/ProjectMonoInstaller.h"
#include "app/scenes/SceneLoader.h"
#include "engine/di/ProjectContext.h"
#include "engine/resources/Resources.h"
#include "game/ui/hud/ResourceWidgetDataProvider.h"
#include "game/ui/hud/SpriteAtlasesContainer.h"
#include "integration/ads/AdsService.h"
#include "integration/ads/IAdsAdapter.h"
#include "integration/analytics/networks/FirebaseService.h"
#include "integration/analytics/parameters/CommonParametersProvider.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"
#include "integration/analytics/service/GameAnalytics.h"
#include "integration/analytics/service/IAnalyticsService.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "integration/remote_config/RemoteSettingsHandler.h"
#include "library/geolocation/GeolocationManager.h"
#include "library/save/SaveSystemInstaller.h"
#include "tests/engine/support/TempFolder.h"

using namespace Integration::Analytics;

namespace {

/// The shipped game started in its first scene, headless, over the shipped assets.
struct StartedGame {
    StartedGame() {
        game.LoadScene("Splash");
        game.RunFrames(3);
    }
    // The container belongs to the project context module of the running game, so what is resolved
    // here comes from the same bindings the game itself uses.
    Engine::DiContainer& Project() {
        return game.GetRuntime().GetModule<Engine::ProjectContext>().GetContainer();
    }

    // Must be declared before `game`, which is given this folder's path when it is built. It also
    // outlives the game, which may still write there while it closes.
    EngineTests::TempFolder data;
    Larkspindle::HeadlessGame game{LARKSPINDLE_ASSETS_DIR, data.Path(), 1};
};

// Resolves the type twice and compares addresses: a transient binding gives two objects, a shared
// one gives the same object again. The calls can therefore create objects as a side effect.
template <class T>
bool Distinct(Engine::DiContainer& container) {
    return &container.Resolve<T>() != &container.Resolve<T>();
}

}  // namespace

TEST(ProjectMonoInstaller, TheBroadcasterTheAdsServiceAndTheControllerExistUnasked) {
    StartedGame started;
    Engine::Scene& persistent = started.game.GetRuntime().GetPersistentScene();
    // Searches the persistent scene, not the active one, since a scene load replaces the active
    // scene.
    const auto* broadcaster = persistent.FindObjectOfType<Core::MonoEventsBroadcaster>();
    ASSERT_NE(broadcaster, nullptr) << "made from its template and kept across scene loads";
    // Beside the empty listener each event starts with: the application controller listens to
    // focus changes; the mediation adapter (started by the ads service) and the Facebook
    // network (made with the controller's analytics) listen to pauses.
    EXPECT_EQ(broadcaster->ApplicationFocus.Count(), 2u);
    EXPECT_EQ(broadcaster->ApplicationPause.Count(), 3u);
    // The session record has been saved during start-up, into the folder given to this game.
    EXPECT_TRUE(std::filesystem::exists(started.data / "Saves" / "AnalyticsData.sav"));
}

TEST(ProjectMonoInstaller, TransientBindingsGiveTwoObjectsAndTheOthersOne) {
    StartedGame started;
    Engine::DiContainer& project = started.Project();
    // The first four bindings are transient. Making one of them shared, or one of the later ones
    // transient, changes whether its users see each other's state.
    EXPECT_TRUE(Distinct<FirebaseService>(project));
    EXPECT_TRUE(Distinct<EventBuffer>(project));
    EXPECT_TRUE(Distinct<EventFlusher>(project));
    EXPECT_TRUE(Distinct<Bowling::ResourceWidgetDataProvider>(project));
    EXPECT_FALSE(Distinct<Core::Atlases::SpriteAtlasesContainer>(project));
    EXPECT_FALSE(Distinct<Core::Scenes::SceneLoader>(project));
    EXPECT_FALSE(Distinct<Core::MonoEventsBroadcaster>(project));
    EXPECT_FALSE(Distinct<Integration::Ads::IAdsAdapter>(project));
    EXPECT_FALSE(Distinct<Integration::Ads::AdsService>(project));
    EXPECT_FALSE(Distinct<TorvaneCommon::Geolocation::GeolocationManager>(project));
    EXPECT_FALSE(Distinct<CommonParametersProvider>(project));
    EXPECT_FALSE(Distinct<IAnalyticsService>(project));
    EXPECT_FALSE(Distinct<GameAnalytics>(project));
    EXPECT_FALSE(Distinct<Core::Controllers::AppController>(project));
    EXPECT_FALSE(Distinct<Integration::RemoteConfig::RemoteSettingsHandler>(project));
    EXPECT_EQ(project.ResolveAll<IAnalyticsNetwork>().size(), 4u);
}

TEST(ProjectMonoInstaller, TheProjectInstallerAndTheModuleInstallersNeverRunTogether) {
    StartedGame started;  // for its runtime and assets; a second context of its own
    // A fresh container, apart from the one the started game filled, so the clash below comes from
    // the installers run here.
    Engine::DiContainer context(started.game.GetRuntime(), nullptr);
    // Goes first because the installers after it register their records with the save system.
    context.Install<TorvaneCommon::SaveSystem::SaveSystemInstaller>();
    context.Install<Installers::ProjectMonoInstaller>();
    try {
        context.Install<Installers::CommonServicesInstaller>();
        FAIL() << "the session record was registered twice";
    } catch (const std::exception& error) {
        // The catch accepts any standard exception, so comparing the exact text is what ties the
        // failure to the doubled session record.
        EXPECT_STREQ(error.what(), "Core.Data.AnalyticsData already exist in container.");
    }
}
