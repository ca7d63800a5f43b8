/*
 * Fixes the wallet currency to keys; the inherited Unlock declines goods priced in anything else,
 * leaving them unpaid.
 */
#pragma once
#include "game/shop/WalletUnlockService.h"

namespace Bowling {

/// Goods bought with keys.
class KeysUnlockService : public WalletUnlockService {
  public:
    explicit KeysUnlockService(TorvaneCommon::UserProfile::BaseUserProfileModel& profile)
        : WalletUnlockService(profile, TorvaneCommon::UserProfile::Currencies::KEYS) {}
};

}  // namespace Bowling
