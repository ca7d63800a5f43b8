/*
 * Pays the reward handed in by the caller, but only after the data provider has granted the day's
 * bonus.
 */
#include "library/quests/daily/ClaimExtraRewardCommand.h"

#include "library/quests/daily/DailyQuestsDataProvider.h"
#include "library/quests/rewards/CurrencyContentMapper.h"

namespace TorvaneCommon::Quest {

void ClaimExtraRewardCommand::Execute(const Quests::Config::RewardData& reward, Engine::Transform&,
                                      Engine::Transform&) {
    if (_dailyQuestsDataProvider.TryGetExtraReward()) _currencyContentMapper.ApplyContent(reward);
}

}  // namespace TorvaneCommon::Quest
