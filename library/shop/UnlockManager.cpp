#include "library/shop/UnlockManager.h"

#include "library/profile/BaseUserProfileModel.h"

namespace TorvaneCommon::Shop {

UnlockManager::UnlockManager(UserProfile::BaseUserProfileModel& profile,
                             std::vector<IUnlockService*> services)
    : profile_(profile), services_(std::move(services)) {}

bool UnlockManager::IsLocked(const IGood& good) const {
    return !profile_.HasItem(good.InventoryId());
}

bool UnlockManager::Unlock(const IGood& good, Callback callback) {
    if (!IsLocked(good)) {
        if (callback) callback(true);
        return true;
    }
    for (IUnlockService* service : services_) {
        // A service that declines leaves the callback untouched, so the next one gets it whole.
        if (service->Unlock(good, callback)) return true;
    }
    if (callback) callback(false);
    return false;
}

}  // namespace TorvaneCommon::Shop
