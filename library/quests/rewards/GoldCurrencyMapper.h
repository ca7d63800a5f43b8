#pragma once
#include "library/quests/rewards/WalletCurrencyMapper.h"

namespace TorvaneCommon::Quest {

/// Pays rewards into the wallet's "coins"; a refused change writes the information line
/// "Can't added coins".
class GoldCurrencyMapper final : public WalletCurrencyMapper {
  public:
    /// Both outlive the mapper.
    GoldCurrencyMapper(UserProfile::BaseUserProfileModel& profile, Engine::Runtime& runtime);
};

}  // namespace TorvaneCommon::Quest
