#pragma once
#include <string>

#include "library/analytics/IAnalytics.h"

namespace Sdk {
class AppMetricaSdk;
}

namespace Integration::LibraryAnalytics {

/// The shared library's analytics sent down the game's live road: every event goes to the
/// AppMetrica SDK with its parameters in order. Stands until the service road takes the
/// library's events.
class AppMetricaLibraryAnalytics : public TorvaneCommon::Analytics::IAnalytics {
  public:
    /// `appMetrica` outlives this object (an engine module).
    explicit AppMetricaLibraryAnalytics(Sdk::AppMetricaSdk& appMetrica) : appMetrica_(appMetrica) {}

    /// Nothing to start: the SDK is activated with the game's integrations.
    void Init() override {}
    void Track(const std::string& eventName, const Parameters& parameters) override;
    /// The SDK keeps nothing to flush.
    void OnApplicationPause(bool) override {}

  private:
    Sdk::AppMetricaSdk& appMetrica_;
};

}  // namespace Integration::LibraryAnalytics
