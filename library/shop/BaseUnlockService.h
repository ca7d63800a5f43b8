#pragma once
#include "library/shop/IUnlockService.h"

namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace TorvaneCommon::Shop {

/// Base of the unlock services: unlocking adds the good to the profile's inventory, which
/// refreshes the goods inventory and the showroom through the profile's event.
class BaseUnlockService : public IUnlockService {
  protected:
    /// `profile` outlives the service.
    explicit BaseUnlockService(UserProfile::BaseUserProfileModel& profile) : profile_(profile) {}

    UserProfile::BaseUserProfileModel& UserProfileModel() const { return profile_; }
    /// Adds one of `good` to the inventory.
    void UnlockInternal(const IInventoryItem& good);

  private:
    UserProfile::BaseUserProfileModel& profile_;
};

}  // namespace TorvaneCommon::Shop
