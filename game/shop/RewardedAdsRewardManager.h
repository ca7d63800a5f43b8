#pragma once
#include "library/shop/IRewardManager.h"

namespace Integration::Ads {
class WatchAdsController;
}

namespace Bowling {

/// The shop's rewards are rewarded videos: a reward is there when the ads controller has a
/// video to show, and is earned when the player watches it to the end.
class RewardedAdsRewardManager : public TorvaneCommon::Shop::IRewardManager {
  public:
    /// `watchAds` (the scene's ads controller) outlives the manager.
    explicit RewardedAdsRewardManager(Integration::Ads::WatchAdsController& watchAds) : watchAds_(watchAds) {}

    bool IsRewardAvailable() const override;
    /// Shows a rewarded video; `callback` hears whether the reward was earned.
    void GetReward(std::function<void(bool)> callback) override;

  private:
    Integration::Ads::WatchAdsController& watchAds_;
};

}  // namespace Bowling
