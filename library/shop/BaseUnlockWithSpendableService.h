#pragma once
#include <type_traits>

#include "library/profile/BaseUserProfileModel.h"
#include "library/shop/BaseUnlockService.h"

namespace TorvaneCommon::Shop {

/// Unlocks goods by spending their cost from the wallet, in the good's own currency. T is the
/// cost type the service spends: goods cost 32-bit integers, so a service of another type
/// takes none.
template <class T>
class BaseUnlockWithSpendableService : public BaseUnlockService {
  public:
    /// Takes every good whose cost is a T: debits the wallet and unlocks it (calls back true),
    /// or, when the balance is too low, changes nothing and calls back false.
    bool Unlock(const IGood& good, Callback callback) override {
        if constexpr (!std::is_same_v<T, decltype(good.Cost())>) {
            return false;
        } else {
            if (UserProfileModel().TryUpdateWallet(good.CurrencyType(), -good.Cost())) {
                UnlockInternal(good);
                if (callback) callback(true);
            } else if (callback) {
                callback(false);
            }
            return true;
        }
    }

  protected:
    /// `profile` outlives the service.
    explicit BaseUnlockWithSpendableService(UserProfile::BaseUserProfileModel& profile)
        : BaseUnlockService(profile) {}
};

}  // namespace TorvaneCommon::Shop
