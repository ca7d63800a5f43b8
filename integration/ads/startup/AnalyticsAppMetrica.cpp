/*
 * Looks up the AppMetrica module in the runtime and activates it with the key from the settings; a
 * run without that module logs a line and carries on.
 */
#include "integration/ads/startup/AnalyticsAppMetrica.h"

#include "engine/core/Runtime.h"
#include "integration/ads/IntegrationSettings.h"
#include "sdk/analytics/AppMetricaSdk.h"

namespace Integration::Ads {

void AnalyticsAppMetrica::Activate(Engine::Runtime& runtime, const IntegrationSettings& settings) {
    auto* appMetrica = runtime.FindModule<Sdk::AppMetricaSdk>();
    if (!appMetrica) {
        runtime.GetLog().Info("no AppMetrica SDK in this run");
        return;
    }
    appMetrica->Activate(settings.appMetricaApiKey);
}

}  // namespace Integration::Ads
