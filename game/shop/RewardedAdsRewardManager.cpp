/*
 * Forwards the shop's two reward questions to the ads controller, keeping no state; the callback
 * is moved on, not called here.
 */
#include "game/shop/RewardedAdsRewardManager.h"

#include "integration/ads/WatchAdsController.h"

namespace Bowling {

bool RewardedAdsRewardManager::IsRewardAvailable() const {
    return watchAds_.IsRewardedAwailable();
}

void RewardedAdsRewardManager::GetReward(std::function<void(bool)> callback) {
    watchAds_.ShowRewardedAwaitable(std::move(callback));
}

}  // namespace Bowling
