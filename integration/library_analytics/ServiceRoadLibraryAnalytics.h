#pragma once
#include <string>

#include "integration/analytics/service/IAnalyticsService.h"
#include "library/analytics/IAnalytics.h"

namespace Integration::LibraryAnalytics {

/// The shared library's analytics sent down the game's service road: every event of the shop,
/// rate-us and cross-promotion modules reaches all the networks with the common parameters,
/// buffered until the road is ready, like the game's own events.
class ServiceRoadLibraryAnalytics : public TorvaneCommon::Analytics::IAnalytics {
  public:
    /// `analyticsService` outlives this object (bound for the whole run).
    explicit ServiceRoadLibraryAnalytics(Analytics::IAnalyticsService& analyticsService)
        : analyticsService_(analyticsService) {}

    /// Initialises the road; it ignores every call after the first.
    void Init() override;
    /// Hands the event to the road with its parameters in the order they were added.
    void Track(const std::string& eventName, const Parameters& parameters) override;
    /// Sessions follow the application controller's focus changes, not the library's.
    void OnApplicationPause(bool) override {}

  private:
    Analytics::IAnalyticsService& analyticsService_;
};

}  // namespace Integration::LibraryAnalytics
