/*
 * Adds one unit to the profile by inventory id alone, so RewardedItem suffices.
 */
#include "library/shop/BaseUnlockService.h"

#include "library/profile/BaseUserProfileModel.h"

namespace TorvaneCommon::Shop {

void BaseUnlockService::UnlockInternal(const IInventoryItem& good) {
    profile_.AddItem(good.InventoryId(), 1);
}

}  // namespace TorvaneCommon::Shop
