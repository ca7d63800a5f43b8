/*
 * Configures the AppsFlyer module with the developer key and application id before calling its
 * init, which also receives the callback object's name.
 */
#include "integration/ads/startup/AnalyticsIntergrationWrapper.h"

#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationInfo.h"
#include "integration/ads/IntegrationSettings.h"
#include "sdk/analytics/AppsFlyerSdk.h"

namespace Integration::Ads {

void AnalyticsIntergrationWrapper::AppsFlyerInit(Engine::Runtime& runtime,
                                                 const IntegrationSettings& settings) {
    auto* appsFlyer = runtime.FindModule<Sdk::AppsFlyerSdk>();
    if (!appsFlyer) {
        runtime.GetLog().Info("no attribution SDK in this run");
        return;
    }
    const std::string& devKey = settings.appsFlyerSettings.appsFlyerDevKey;
    const auto* application = runtime.FindModule<Engine::ApplicationInfo>();
    appsFlyer->setAppsFlyerKey(devKey);
    // A run without an ApplicationInfo module passes an empty id instead of stopping, so init is
    // still reached.
    appsFlyer->setAppID(application ? application->Identifier() : std::string());
    appsFlyer->init(devKey, CallbackObjectName);
}

}  // namespace Integration::Ads
