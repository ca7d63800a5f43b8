/*
 * Fixes the wallet currency to coins; the inherited Unlock declines goods priced in anything else,
 * leaving them unpaid.
 */
#pragma once
#include "game/shop/WalletUnlockService.h"

namespace Bowling {

/// Goods bought with coins.
class CoinsUnlockService : public WalletUnlockService {
  public:
    explicit CoinsUnlockService(TorvaneCommon::UserProfile::BaseUserProfileModel& profile)
        : WalletUnlockService(profile, TorvaneCommon::UserProfile::Currencies::COINS) {}
};

}  // namespace Bowling
