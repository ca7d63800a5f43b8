#pragma once
#include <string>

#include "library/quests/rewards/ICurrencyMapper.h"

namespace Engine {
class Log;
class Runtime;
}  // namespace Engine

namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace TorvaneCommon::Quest {

/// Pays rewards into one fixed wallet currency, whatever the reward's own type names (the type
/// only chose the mapper), and logs a change the wallet refuses.
class WalletCurrencyMapper : public ICurrencyMapper {
  public:
    /// How a refused change is logged.
    enum class FailureLevel { Info, Error };

    /// Adds the amount to the fixed currency.
    void Apply(const Quests::Config::RewardData& reward) override;

  protected:
    /// `profile` and `runtime` outlive the mapper.
    WalletCurrencyMapper(UserProfile::BaseUserProfileModel& profile, Engine::Runtime& runtime,
                         std::string currency, std::string failureLine, FailureLevel level);

  private:
    UserProfile::BaseUserProfileModel& profile_;
    Engine::Log& log_;
    std::string currency_;
    std::string failureLine_;
    FailureLevel level_;
};

}  // namespace TorvaneCommon::Quest
