#pragma once
#include "integration/analytics/service/IAnalyticsNetwork.h"

namespace Sdk {
class AppMetricaSdk;
}

namespace Integration::Analytics {

/// AppMetrica on the service road: every event is reported at once with its map unchanged.
/// The SDK itself is activated by the integration start-up.
class AppMetricaAnalyticsNetwork : public IAnalyticsNetwork {
  public:
    /// `sdk` outlives the network.
    explicit AppMetricaAnalyticsNetwork(Sdk::AppMetricaSdk& sdk) : sdk_(sdk) {}

    /// Nothing to prepare.
    void Init() override {}
    /// Reports the event; an event without parameters is reported with an empty map.
    void Track(const std::string& eventName, const SharedEventParameters& parameters) override;

  private:
    Sdk::AppMetricaSdk& sdk_;
};

}  // namespace Integration::Analytics
