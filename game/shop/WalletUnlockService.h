#pragma once
#include <cstdint>
#include <string>

#include "library/profile/Currencies.h"
#include "library/shop/BaseUnlockWithSpendableService.h"

namespace Bowling {

/// Unlocks the goods priced in one wallet currency by spending it.
class WalletUnlockService : public TorvaneCommon::Shop::BaseUnlockWithSpendableService<std::int32_t> {
  public:
    /// Declines goods priced in another currency; takes and pays the others.
    bool Unlock(const TorvaneCommon::Shop::IGood& good, Callback callback) override {
        if (good.CurrencyType() != currency_) return false;
        return BaseUnlockWithSpendableService::Unlock(good, std::move(callback));
    }

  protected:
    WalletUnlockService(TorvaneCommon::UserProfile::BaseUserProfileModel& profile, std::string currency)
        : BaseUnlockWithSpendableService(profile), currency_(std::move(currency)) {}

  private:
    std::string currency_;
};

}  // namespace Bowling
