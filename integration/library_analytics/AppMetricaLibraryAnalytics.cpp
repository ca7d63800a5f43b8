/*
 * Converts the library's event parameters to the SDK's value type and reports them directly,
 * without common parameters or buffering.
 */
#include "integration/library_analytics/AppMetricaLibraryAnalytics.h"

#include "sdk/analytics/AppMetricaSdk.h"

namespace Integration::LibraryAnalytics {

void AppMetricaLibraryAnalytics::Track(const std::string& eventName, const Parameters& parameters) {
    Sdk::EventParameters converted;
    converted.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        // The visitor builds the EventValue from whichever alternative the variant holds.
        converted.emplace_back(key, std::visit([](const auto& v) { return Sdk::EventValue(v); }, value));
    }
    appMetrica_.ReportEvent(eventName, converted);
}

}  // namespace Integration::LibraryAnalytics
