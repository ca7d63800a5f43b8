#include "integration/ads/AdsInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "integration/ads/AdsService.h"
#include "integration/ads/IntegrationSettings.h"
#include "integration/ads/IronSourceAdsAdapter.h"
#include "integration/core/MonoEventsBroadcaster.h"

namespace Integration::Ads {

void AdsInstaller::InstallBindings(Engine::DiContainer& container) {
    const auto settings = IntegrationSettings::Load(container.Resolve<Engine::Resources>());
    // The iOS key first, then the Android key: the adapter's string parameters in that order.
    container.Bind<IAdsAdapter>().To<IronSourceAdsAdapter>().AsSingle().WithArguments(
        settings->ironSourceIOSAppKey, settings->ironSourceAndroidAppKey);
    container.BindInterfacesAndSelfTo<AdsService, Engine::IInitializable>().AsSingle().NonLazy();
}

}  // namespace Integration::Ads
