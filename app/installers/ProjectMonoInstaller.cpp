#include "app/installers/ProjectMonoInstaller.h"

#include "app/scenes/SceneLoader.h"
#include "engine/di/DiContainer.h"
#include "engine/scenes/SceneManager.h"
#include "integration/analytics/networks/FirebaseService.h"
#include "integration/analytics/parameters/CommonParametersProvider.h"
#include "integration/analytics/service/AnalyticsInstaller.h"
#include "integration/analytics/service/AnalyticsService.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"
#include "integration/analytics/service/GameAnalytics.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/threading/MainThreadQueue.h"
#include "library/geolocation/GeolocationManager.h"
#include "library/save/DataContainer.h"

namespace Installers {

using namespace Integration::Analytics;

void ProjectMonoInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<Core::Scenes::SceneLoader>().AsSingle();
    container.Bind<FirebaseService>().AsTransient();
    AnalyticsInstaller::BindGeolocationManager(container);
    container.Bind<CommonParametersProvider>().AsSingle();
    container.Bind<IAnalyticsService>().To<AnalyticsService>().AsSingle();
    // Without its networks the facade would send every event nowhere.
    AnalyticsInstaller::BindNetworks(container);
    container.Bind<GameAnalytics>().AsSingle();
    AnalyticsInstaller::RegisterAnalyticsData(container);
    container.Bind<EventFlusher>().AsTransient();
    container.Bind<EventBuffer>().AsTransient();
}

}  // namespace Installers
