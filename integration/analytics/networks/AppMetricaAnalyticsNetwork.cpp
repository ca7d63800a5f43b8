/*
 * Forwards each event straight to the AppMetrica SDK, with no buffering and no check here that it
 * is active.
 */
#include "integration/analytics/networks/AppMetricaAnalyticsNetwork.h"

#include "sdk/analytics/AppMetricaSdk.h"

namespace Integration::Analytics {

void AppMetricaAnalyticsNetwork::Track(const std::string& eventName,
                                       const SharedEventParameters& parameters) {
    sdk_.ReportEvent(eventName, parameters ? *parameters : Sdk::EventParameters{});
}

}  // namespace Integration::Analytics
