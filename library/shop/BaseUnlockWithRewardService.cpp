#include "library/shop/BaseUnlockWithRewardService.h"

#include <string>

#include "library/profile/Currencies.h"

namespace TorvaneCommon::Shop {

namespace {

/// The id of a good, kept past the good itself for an answer that comes later.
class RewardedItem : public IInventoryItem {
  public:
    explicit RewardedItem(std::string id) : id_(std::move(id)) {}
    const std::string& InventoryId() const override { return id_; }

  private:
    std::string id_;
};

}  // namespace

BaseUnlockWithRewardService::BaseUnlockWithRewardService(UserProfile::BaseUserProfileModel& profile,
                                                         IRewardManager& rewardManager)
    : BaseUnlockService(profile), rewardManager_(rewardManager) {}

bool BaseUnlockWithRewardService::Unlock(const IGood& good, Callback callback) {
    if (good.CurrencyType() != UserProfile::Currencies::REWARD) return false;
    if (!rewardManager_.IsRewardAvailable()) {
        if (callback) callback(false);
        return true;
    }
    std::weak_ptr<bool> alive = alive_;
    rewardManager_.GetReward([this, alive, item = RewardedItem(good.InventoryId()),
                              callback = std::move(callback)](bool rewarded) {
        if (alive.expired()) return;
        // A reward that was not earned (the video skipped or failed) unlocks nothing.
        if (rewarded) UnlockInternal(item);
        if (callback) callback(rewarded);
    });
    return true;
}

}  // namespace TorvaneCommon::Shop
