/*
 * Adds a reward's amount to the currency fixed at construction and logs one line when the profile
 * refuses the change.
 */
#include "library/quests/rewards/WalletCurrencyMapper.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/quests/config/RewardData.h"

namespace TorvaneCommon::Quest {

WalletCurrencyMapper::WalletCurrencyMapper(UserProfile::BaseUserProfileModel& profile,
                                           Engine::Runtime& runtime, std::string currency,
                                           std::string failureLine, FailureLevel level)
    : profile_(profile),
      log_(runtime.GetLog()),
      currency_(std::move(currency)),
      failureLine_(std::move(failureLine)),
      level_(level) {}

void WalletCurrencyMapper::Apply(const Quests::Config::RewardData& reward) {
    // A refusal is not passed on: Apply returns normally either way, so callers cannot tell that
    // nothing was paid.
    if (profile_.TryUpdateWallet(currency_, reward.Amount)) return;
    if (level_ == FailureLevel::Error) {
        // The line is passed as an argument, so braces in it would not be read as placeholders.
        log_.Error("{}", failureLine_);
    } else {
        log_.Info("{}", failureLine_);
    }
}

}  // namespace TorvaneCommon::Quest
