/*
 * Pays a daily quest's first reward entry once the data provider grants the claim.
 */
#include "library/quests/daily/ClaimDailyQuestRewardCommand.h"

#include "library/quests/config/TaskData.h"
#include "library/quests/daily/DailyQuestsDataProvider.h"
#include "library/quests/rewards/CurrencyContentMapper.h"

namespace TorvaneCommon::Quest {

void ClaimDailyQuestRewardCommand::Execute(const Quests::Config::TaskData& task, Engine::Transform&,
                                           Engine::Transform&) {
    // The provider is asked before the payment; a refusal ends the call without an error.
    if (_dailyQuestsDataProvider.TryGetReward(task.Id))
        _currencyContentMapper.ApplyContent(task.RewardOf(0));
}

}  // namespace TorvaneCommon::Quest
