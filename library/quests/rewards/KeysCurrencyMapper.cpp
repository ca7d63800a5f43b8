/*
 * Binds the shared wallet payment to keys; Apply is inherited unchanged, and a refusal is logged
 * as an error rather than as information.
 */
#include "library/quests/rewards/KeysCurrencyMapper.h"

#include "library/profile/Currencies.h"

namespace TorvaneCommon::Quest {

KeysCurrencyMapper::KeysCurrencyMapper(UserProfile::BaseUserProfileModel& profile,
                                       Engine::Runtime& runtime)
    : WalletCurrencyMapper(profile, runtime, UserProfile::Currencies::KEYS, "Can't added keys",
                           FailureLevel::Error) {}

}  // namespace TorvaneCommon::Quest
