/*
 * Wires the analytics module into the container, mostly by describing how each object is made and
 * how long it is shared. The lifetimes matter: the provider and the facade are shared, while
 * buffers and flushers are made anew for each user. The last step resolves the save container
 * during installation, so that must already be bound.
 */
#include "integration/analytics/service/AnalyticsInstaller.h"

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/net/WebClient.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/resources/Resources.h"
#include "engine/threading/MainThreadQueue.h"
#include "integration/analytics/GeolocationSettings.h"
#include "integration/analytics/networks/AppMetricaAnalyticsNetwork.h"
#include "integration/analytics/networks/AppsFlyerAnalyticsNetwork.h"
#include "integration/analytics/networks/FacebookAnalyticsNetwork.h"
#include "integration/analytics/networks/FirebaseAnalyticsNetwork.h"
#include "integration/analytics/networks/FirebaseService.h"
#include "integration/analytics/parameters/AnalyticsData.h"
#include "integration/analytics/parameters/CommonParametersProvider.h"
#include "integration/analytics/service/AnalyticsService.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"
#include "integration/analytics/service/GameAnalytics.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "library/geolocation/GeolocationManager.h"
#include "library/save/DataContainer.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "sdk/analytics/AppsFlyerSdk.h"
#include "sdk/analytics/FacebookSdk.h"

namespace Integration::Analytics {

using TorvaneCommon::Geolocation::GeolocationManager;

void AnalyticsInstaller::InstallBindings(Engine::DiContainer& container) {
    // Each requester gets its own instance, so AnalyticsService takes the service from the
    // Firebase network rather than resolving one, which would be a different object from the
    // network's.
    container.Bind<FirebaseService>().AsTransient();
    BindGeolocationManager(container);
    container.Bind<CommonParametersProvider>().AsSingle();
    // Shared, so that all users meet one buffer and one readiness state. It is bound under
    // IAnalyticsService only, although that derives from IAnalyticsNetwork: a facade listed among
    // its own networks would call itself without end.
    container.Bind<IAnalyticsService>().To<AnalyticsService>().AsSingle();
    BindNetworks(container);
    container.Bind<GameAnalytics>().AsSingle();
    // The road's own parts, which the project installer binds elsewhere.
    container.Bind<EventFlusher>().AsTransient();
    // One buffer per owner. With a shared one, a flush would replay events held for one target
    // into another and then remove them.
    container.Bind<EventBuffer>().AsTransient();
    RegisterAnalyticsData(container);
}

void AnalyticsInstaller::BindGeolocationManager(Engine::DiContainer& container) {
    // Made on first request, so the setting is read only when somebody asks for a country.
    container.Bind<GeolocationManager>()
        .FromMethod([](Engine::DiContainer& context) {
            auto settings = std::dynamic_pointer_cast<GeolocationSettings>(
                context.LoadAsset(GeolocationSettings::ResourcePath));
            // The cast yields null when the asset has another type; throwing here names the
            // resource path, where going on would dereference null at settings->url.
            if (!settings) {
                throw Engine::DiError(std::string(GeolocationSettings::ResourcePath) +
                                      " is not the geolocation setting");
            }
            return std::make_shared<GeolocationManager>(context.Resolve<Engine::WebClient>(),
                                                        context.GetRuntime(), settings->url);
        })
        .AsSingle();
}

void AnalyticsInstaller::BindNetworks(Engine::DiContainer& container) {
    container.BindInterfacesTo<AppMetricaAnalyticsNetwork, IAnalyticsNetwork>().AsSingle();
    container.BindInterfacesTo<AppsFlyerAnalyticsNetwork, IAnalyticsNetwork>().AsSingle();
    container.BindInterfacesTo<FacebookAnalyticsNetwork, IAnalyticsNetwork>().AsSingle();
    container.BindInterfacesTo<FirebaseAnalyticsNetwork, IAnalyticsNetwork>().AsSingle();
}

void AnalyticsInstaller::RegisterAnalyticsData(Engine::DiContainer& container) {
    // Resolved at once rather than on demand, because GameAnalytics and CommonParametersProvider
    // fetch this record from the container without registering it themselves.
    container.Resolve<TorvaneCommon::SaveSystem::DataContainer>()
        .RegisterSaveable<Core::Data::AnalyticsData>();
}

}  // namespace Integration::Analytics
