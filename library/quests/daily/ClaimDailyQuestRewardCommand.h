#pragma once
#include "library/quests/rewards/IClaimCommand.h"

namespace TorvaneCommon::Quest {

class CurrencyContentMapper;
class DailyQuestsDataProvider;

/// Claims a daily quest's reward, once.
class ClaimDailyQuestRewardCommand final : public IClaimCommand {
  public:
    /// Both outlive the command.
    ClaimDailyQuestRewardCommand(DailyQuestsDataProvider& dailyQuests,
                                 CurrencyContentMapper& currencyMapper)
        : _dailyQuestsDataProvider(dailyQuests), _currencyContentMapper(currencyMapper) {}

    /// Pays `task`'s reward when it is one of today's quests and not claimed yet; otherwise
    /// does nothing.
    void Execute(const Quests::Config::TaskData& task, Engine::Transform& from,
                 Engine::Transform& to) override;

  private:
    DailyQuestsDataProvider& _dailyQuestsDataProvider;
    CurrencyContentMapper& _currencyContentMapper;
};

}  // namespace TorvaneCommon::Quest
