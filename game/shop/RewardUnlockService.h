#pragma once
#include "library/shop/BaseUnlockWithRewardService.h"

namespace Bowling {

/// Goods unlocked by watching a rewarded video.
class RewardUnlockService : public TorvaneCommon::Shop::BaseUnlockWithRewardService {
  public:
    RewardUnlockService(TorvaneCommon::UserProfile::BaseUserProfileModel& profile,
                        TorvaneCommon::Shop::IRewardManager& rewardManager)
        : BaseUnlockWithRewardService(profile, rewardManager) {}
};

}  // namespace Bowling
