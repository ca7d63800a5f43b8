/*
 * Binds the shared wallet payment to coins; Apply is inherited unchanged, so only the arguments
 * passed here set this mapper apart.
 */
#include "library/quests/rewards/GoldCurrencyMapper.h"

#include "library/profile/Currencies.h"

namespace TorvaneCommon::Quest {

GoldCurrencyMapper::GoldCurrencyMapper(UserProfile::BaseUserProfileModel& profile,
                                       Engine::Runtime& runtime)
    : WalletCurrencyMapper(profile, runtime, UserProfile::Currencies::COINS, "Can't added coins",
                           FailureLevel::Info) {}

}  // namespace TorvaneCommon::Quest
