#pragma once
#include <string>
#include <vector>

namespace Integration::Ads {

class IntegrationSettings;

/// Starts the mediation SDK for the start-up routine.
class AdsIntegrationWrapper {
  public:
    /// The ad units the settings ask for, in the SDK's order: rewarded video (when rewarded
    /// placements use it), banner (when on), interstitial (when on or serving rewarded).
    static std::vector<std::string> AdUnits(const IntegrationSettings& settings);
    /// Initialises the SDK with the settings' application key and those units.
    void IronSourceInit(const IntegrationSettings& settings);
};

}  // namespace Integration::Ads
