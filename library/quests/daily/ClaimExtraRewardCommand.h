#pragma once
#include "library/quests/rewards/IClaimExtraRewardCommand.h"

namespace TorvaneCommon::Quest {

class CurrencyContentMapper;
class DailyQuestsDataProvider;

/// Claims the day's bonus, once a day.
class ClaimExtraRewardCommand final : public IClaimExtraRewardCommand {
  public:
    /// Both outlive the command.
    ClaimExtraRewardCommand(DailyQuestsDataProvider& dailyQuests,
                            CurrencyContentMapper& currencyMapper)
        : _dailyQuestsDataProvider(dailyQuests), _currencyContentMapper(currencyMapper) {}

    /// Pays `reward` when the day's bonus is not claimed yet; otherwise does nothing.
    void Execute(const Quests::Config::RewardData& reward, Engine::Transform& from,
                 Engine::Transform& to) override;

  private:
    DailyQuestsDataProvider& _dailyQuestsDataProvider;
    CurrencyContentMapper& _currencyContentMapper;
};

}  // namespace TorvaneCommon::Quest
