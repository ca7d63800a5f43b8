/*
 * Adapts the library's analytics interface to the service road: it converts the parameter values
 * and leaves merging, buffering and delivery to the facade.
 */
#include "integration/library_analytics/ServiceRoadLibraryAnalytics.h"

#include <memory>
#include <variant>

namespace Integration::LibraryAnalytics {

void ServiceRoadLibraryAnalytics::Init() {
    analyticsService_.Init();
}

void ServiceRoadLibraryAnalytics::Track(const std::string& eventName,
                                        const Parameters& parameters) {
    // Newly allocated for each event because the facade takes shared ownership; without parameters
    // it is an empty map, not null.
    auto converted = std::make_shared<Sdk::EventParameters>();
    converted->reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        converted->emplace_back(
            key, std::visit([](const auto& v) { return Sdk::EventValue(v); }, value));
    }
    analyticsService_.Track(eventName, converted);
}

}  // namespace Integration::LibraryAnalytics
