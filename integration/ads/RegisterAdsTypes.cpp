/*
 * Enters the ads module's types in the engine's type registry, each under a text name.
 */
#include "integration/ads/RegisterAdsTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "integration/ads/AdsService.h"
#include "integration/ads/IntegrationInitHelper.h"
#include "integration/ads/IntegrationSettings.h"
#include "integration/ads/InterstitialManager.h"
#include "integration/ads/IronSourceBannersManager.h"
#include "integration/ads/IronSourceInterstitialManager.h"
#include "integration/ads/IronSourceRewardedManager.h"
#include "integration/ads/WatchAdsController.h"
#include "integration/remote_config/RemoteSettingsHandler.h"

namespace Integration::Ads {

// The names are plain strings, separate from the classes: renaming a class leaves its entry under
// the old name until the string is changed too.
void RegisterAdsTypes(Engine::TypeRegistry& registry) {
    // The settings derive from Engine::Asset and so take the asset call; the types below are
    // components.
    registry.RegisterAsset<IntegrationSettings>("IntegrationSettings");
    registry.RegisterComponent<WatchAdsController>("WatchAdsController");
    registry.RegisterComponent<IronSourceBannersManager>("IronSourceBannersManager");
    registry.RegisterComponent<IronSourceRewardedManager>("IronSourceRewardedManager");
    registry.RegisterComponent<IntegrationInitHelper>("IntegrationInitHelper");
    registry.RegisterComponent<InterstitialManager>("InterstitialManager");
    registry.RegisterComponent<IronSourceInterstitialManager>("IronSourceInterstitialManager");
}

}  // namespace Integration::Ads
