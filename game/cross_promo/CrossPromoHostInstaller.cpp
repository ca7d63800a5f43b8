/*
 * Binds what the cross-promotion module needs and installs the module last. Geolocation and
 * analytics are bound only when the container has no binding for them yet, so this installer has
 * to run after one that brings its own.
 */
#include "game/cross_promo/CrossPromoHostInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/net/WebClient.h"
#include "integration/analytics/GeolocationSettings.h"
#include "integration/library_analytics/ServiceRoadLibraryAnalytics.h"
#include "library/cross_promo/CrossPromoInstaller.h"
#include "library/cross_promo/CrossPromoSettings.h"
#include "library/geolocation/GeolocationManager.h"

namespace Bowling {

void CrossPromoHostInstaller::InstallBindings(Engine::DiContainer& container) {
    using TorvaneCommon::Geolocation::GeolocationManager;
    container.Bind<TorvaneCommon::CrossPromo::CrossPromoSettings>().FromResource(SettingsPath).AsSingle();
    if (!container.HasBinding<GeolocationManager>()) {
        // The cast gives null when the loaded asset is not a GeolocationSettings; the check below
        // then passes an empty string instead of reading through a null pointer.
        const auto settings = std::dynamic_pointer_cast<Integration::Analytics::GeolocationSettings>(
            container.LoadAsset(Integration::Analytics::GeolocationSettings::ResourcePath));
        container.Bind<GeolocationManager>().AsSingle().WithArguments(settings ? settings->url : std::string());
    }
    if (!container.HasBinding<TorvaneCommon::Analytics::IAnalytics>()) {
        container.BindInterfacesTo<Integration::LibraryAnalytics::ServiceRoadLibraryAnalytics,
                                   TorvaneCommon::Analytics::IAnalytics>()
            .AsSingle();
    }
    container.Install<TorvaneCommon::CrossPromo::CrossPromoInstaller>();
}

}  // namespace Bowling
