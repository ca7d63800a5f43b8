#pragma once
#include "library/quests/rewards/WalletCurrencyMapper.h"

namespace TorvaneCommon::Quest {

/// Pays rewards into the wallet's "keys"; a refused change writes the error line "Can't added
/// keys".
class KeysCurrencyMapper final : public WalletCurrencyMapper {
  public:
    /// Both outlive the mapper.
    KeysCurrencyMapper(UserProfile::BaseUserProfileModel& profile, Engine::Runtime& runtime);
};

}  // namespace TorvaneCommon::Quest
