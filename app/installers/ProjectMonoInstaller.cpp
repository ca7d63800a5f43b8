/*
 * Fills the project container with the services that the scenes share. Most lines only declare how
 * an object is obtained; the non-lazy ones are also created at start without being asked for. The
 * analytics part is taken from its installer in separate steps, interleaved with bindings made
 * here, so running that whole installer as well would register things twice.
 */
#include "app/installers/ProjectMonoInstaller.h"

#include "app/controllers/AppController.h"
#include "app/scenes/SceneLoader.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/scenes/SceneManager.h"
#include "engine/threading/MainThreadQueue.h"
#include "game/ui/hud/ResourceWidgetDataProvider.h"
#include "game/ui/hud/SpriteAtlasesContainer.h"
#include "integration/ads/AdsInstaller.h"
#include "integration/analytics/networks/FirebaseService.h"
#include "integration/analytics/parameters/CommonParametersProvider.h"
#include "integration/analytics/service/AnalyticsInstaller.h"
#include "integration/analytics/service/AnalyticsService.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"
#include "integration/analytics/service/GameAnalytics.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "integration/remote_config/LocalSettings.h"
#include "integration/remote_config/RemoteSettingsHandler.h"
#include "library/geolocation/GeolocationManager.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/save/DataContainer.h"

namespace Installers {

using namespace Integration::Analytics;

void ProjectMonoInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<Core::Scenes::SceneLoader>().AsSingle();
    container.Bind<Core::Atlases::SpriteAtlasesContainer>()
        .FromResource("SpriteAtlasesContainer")
        .AsSingle();
    // Non-lazy because it is a component in the running application: it can pass on events only
    // once its prefab has been instantiated.
    container.Bind<Core::MonoEventsBroadcaster>()
        .FromComponentInNewPrefabResource("MonoEventsBroadcaster")
        .AsSingle()
        .NonLazy();
    container.Install<Integration::Ads::AdsInstaller>();
    container.Bind<FirebaseService>().AsTransient();
    AnalyticsInstaller::BindGeolocationManager(container);
    container.Bind<CommonParametersProvider>().AsSingle();
    // Bound under the interface alone, so users ask for `IAnalyticsService` and not for the
    // concrete class.
    container.Bind<IAnalyticsService>().To<AnalyticsService>().AsSingle();
    // Without its networks the facade would send every event nowhere.
    AnalyticsInstaller::BindNetworks(container);
    container.Bind<GameAnalytics>().AsSingle();
    // Needs the save container to be bound already, as the session record is registered with it.
    AnalyticsInstaller::RegisterAnalyticsData(container);
    // One instance answers for its own type and both interfaces, so the object that is initialised
    // is also the one disposed of.
    container
        .BindInterfacesAndSelfTo<Core::Controllers::AppController, Engine::IInitializable,
                                 Engine::IDisposable>()
        .AsSingle()
        .NonLazy();
    container.Bind<Bowling::ResourceWidgetDataProvider>().AsTransient();
    // Transient: each request gets a new object, so two holders do not share one flusher or
    // buffer.
    container.Bind<EventFlusher>().AsTransient();
    container.Bind<EventBuffer>().AsTransient();
    container.BindInterfacesAndSelfTo<Integration::RemoteConfig::RemoteSettingsHandler>().AsSingle();
}

}  // namespace Installers
