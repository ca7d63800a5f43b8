/*
 * Starts the AppsFlyer SDK with the developer key from the integration settings. The settings are
 * loaded once, in the constructor, and Init dereferences the stored pointer, so it relies on that
 * load having produced them.
 */
#include "integration/analytics/networks/AppsFlyerAnalyticsNetwork.h"

#include "engine/platform/ApplicationInfo.h"
#include "engine/resources/Resources.h"
#include "integration/ads/IntegrationSettings.h"
#include "sdk/analytics/AppsFlyerSdk.h"

namespace Integration::Analytics {

namespace {

#ifdef NDEBUG
constexpr bool DevelopmentBuild = false;
#else
constexpr bool DevelopmentBuild = true;
#endif

}  // namespace

AppsFlyerAnalyticsNetwork::AppsFlyerAnalyticsNetwork(Sdk::AppsFlyerSdk& sdk,
                                                     Engine::ApplicationInfo& application,
                                                     Engine::Resources& resources)
    : sdk_(sdk),
      application_(application),
      settings_(Ads::IntegrationSettings::Load(resources)) {}

void AppsFlyerAnalyticsNetwork::Init() {
    const std::string& devKey = settings_->appsFlyerSettings.appsFlyerDevKey;
    sdk_.setAppsFlyerKey(devKey);
    sdk_.setIsDebug(DevelopmentBuild);
    sdk_.setAppID(application_.Identifier());
    // Starting comes last, so the key, debug flag and application id are already in place.
    sdk_.init(devKey, CallbackObjectName);
}

}  // namespace Integration::Analytics
