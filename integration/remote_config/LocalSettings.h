#pragma once
#include "engine/resources/Asset.h"

namespace Integration::RemoteConfig {

/// The designers' ad pacing: the gaps after an interstitial and after a rewarded video, and
/// the switches that turn either off. The remote settings start from these.
class LocalSettings : public Engine::Asset {
  public:
    float InterstitialInterval() const { return interstitialInterval; }
    float RewardedInterval() const { return rewardedInterval; }
    bool DisableInterstitial() const { return disableInterstitial; }
    bool DisableRewarded() const { return disableRewarded; }

    /// Seconds of game time between an interstitial and the next one.
    float interstitialInterval = 0.0f;
    /// Seconds of game time between a rewarded video and the next interstitial.
    float rewardedInterval = 0.0f;
    bool disableInterstitial = false;
    bool disableRewarded = false;

    static void DescribeFields(auto& fields) {
        fields.Field("interstitialInterval", &LocalSettings::interstitialInterval);
        fields.Field("rewardedInterval", &LocalSettings::rewardedInterval);
        fields.Field("disableInterstitial", &LocalSettings::disableInterstitial);
        fields.Field("disableRewarded", &LocalSettings::disableRewarded);
    }
};

}  // namespace Integration::RemoteConfig
