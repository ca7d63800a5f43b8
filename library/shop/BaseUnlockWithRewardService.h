#pragma once
#include <memory>

#include "library/shop/BaseUnlockService.h"
#include "library/shop/IRewardManager.h"

namespace TorvaneCommon::Shop {

/// Unlocks "reward" goods through the host's reward manager. The good is unlocked only when
/// the manager reports that the player earned the reward; the callback hears the same answer.
class BaseUnlockWithRewardService : public BaseUnlockService {
  public:
    /// Declines goods whose currency is not "reward". Takes the others: with no reward
    /// available it calls back false at once; otherwise it asks for one and calls back when
    /// the manager answers.
    bool Unlock(const IGood& good, Callback callback) override;

  protected:
    /// `profile` and `rewardManager` outlive the service.
    BaseUnlockWithRewardService(UserProfile::BaseUserProfileModel& profile,
                                IRewardManager& rewardManager);

  private:
    IRewardManager& rewardManager_;
    // Answers that arrive after the service has gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TorvaneCommon::Shop
