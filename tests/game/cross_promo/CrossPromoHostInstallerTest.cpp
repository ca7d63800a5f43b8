/*
 * Installs the game's cross-promo bindings into a container whose parent stands for the project,
 * then checks what the resolved objects hold and share. The runtime modules and asset types are
 * set up first, the project container with its recording analytics service next, and the
 * installing container last. Events tracked through the library's analytics must come out at the
 * recording service in the parent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/net/WebClient.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/threading/MainThreadQueue.h"
#include "game/cross_promo/CrossPromoHostInstaller.h"
#include "integration/analytics/GeolocationSettings.h"
#include "library/analytics/IAnalytics.h"
#include "library/cross_promo/CrossPromoController.h"
#include "library/cross_promo/CrossPromoRepository.h"
#include "library/cross_promo/CrossPromoSettings.h"
#include "library/cross_promo/RegisterCrossPromoTypes.h"
#include "library/geolocation/GeolocationManager.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"
#include "tests/engine/support/DesktopVideoOpener.h"
#include "tests/engine/support/DesktopWebClient.h"

// The game's own binding of the module: the shipped settings, the geolocation client and the
// library's analytics on the project's service road, wired so that a banner view's controller
// can be made.
TEST(CrossPromoHostInstaller, BindsTheModuleOverTheShippedSettings) {
    EngineTests::TempFolder data;
    Engine::Runtime runtime;
    // Made first because the application info and the web client below are both constructed with
    // this queue.
    auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
    Engine::ApplicationSettings settings;
    // The expected cache path further down is built from this temporary folder, so the test leaves
    // the real data folder alone.
    settings.dataFolder = data.Path();
    settings.headless = true;
    runtime.AddModule(std::make_unique<Engine::ApplicationInfo>(settings, runtime.GetLog(), queue,
                                                                *Engine::CreatePlatform()));
    runtime.AddModule(EngineTests::MakeWebClient(queue, runtime.GetLog()))
        .SetOutsideRequestsAllowed(false);
    runtime.AddModule(EngineTests::MakeVideoOpener());
    runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
    runtime.AddModule(std::make_unique<Engine::Random>(1));
    auto& resources = runtime.AddModule(std::make_unique<Engine::Resources>(runtime, LARKSPINDLE_ASSETS_DIR));
    // Both registrations go into the type registry before the install, so the asset types are
    // known by the time anything is resolved.
    TorvaneCommon::CrossPromo::RegisterCrossPromoTypes(resources.GetTypeRegistry());
    resources.GetTypeRegistry().RegisterAsset<Integration::Analytics::GeolocationSettings>("GeolocationSettings");

    Engine::DiContainer project(runtime, nullptr);
    // Shared ownership lets the test keep reading the recorded names after the container has been
    // given the same instance.
    auto road = std::make_shared<AnalyticsTests::RecordingNetwork>();
    project.Bind<Integration::Analytics::IAnalyticsService>().FromInstance(road);
    // The project container is passed as parent, which is how the installed analytics reaches the
    // service bound there. Declared after the runtime and the project, this container is destroyed
    // before both.
    Engine::DiContainer container(runtime, &runtime.CreateScene("Host"), &project);
    container.Install<Bowling::CrossPromoHostInstaller>();
    container.FinishInstall();

    const auto& promo = container.Resolve<TorvaneCommon::CrossPromo::CrossPromoSettings>();
    EXPECT_TRUE(promo.configUrl.starts_with("https://"));
    EXPECT_TRUE(promo.configUrl.ends_with("/applications/28/config"));
    EXPECT_EQ(container.Resolve<TorvaneCommon::CrossPromo::CrossPromoRepository>().CachePath(),
              data.Path() / "cache" / "crosspromo.cfg");
    auto& first = container.Resolve<TorvaneCommon::CrossPromo::CrossPromoController>();
    auto& second = container.Resolve<TorvaneCommon::CrossPromo::CrossPromoController>();
    EXPECT_NE(&first, &second) << "a controller for every view";
    // Unlike the controllers, analytics is one shared object: resolving it twice must give the
    // same address.
    auto& analytics = container.Resolve<TorvaneCommon::Analytics::IAnalytics>();
    EXPECT_EQ(&analytics, &container.Resolve<TorvaneCommon::Analytics::IAnalytics>());
    analytics.Track("cross_promo_click", {{"promo_type", std::string("square")}});
    // Comparing the whole list also proves that installing and resolving sent no events of their
    // own.
    EXPECT_EQ(road->Names(), std::vector<std::string>{"cross_promo_click"})
        << "the library's events take the project's service road";
    EXPECT_EQ(container.Resolve<TorvaneCommon::Geolocation::GeolocationManager>().Country(), "n/a")
        << "nothing asked before a banner asks";
}
