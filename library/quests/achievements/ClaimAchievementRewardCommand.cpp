/*
 * Pays the reward of the saved stage and then moves the record on, using the stage number read
 * before the payment for both steps.
 */
#include "library/quests/achievements/ClaimAchievementRewardCommand.h"

#include <fmt/format.h>

#include "library/quests/QuestError.h"
#include "library/quests/achievements/AchievementDataProvider.h"
#include "library/quests/config/TaskData.h"
#include "library/quests/rewards/CurrencyContentMapper.h"

namespace TorvaneCommon::Quest {

void ClaimAchievementRewardCommand::Execute(const Quests::Config::TaskData& task,
                                            Engine::Transform&, Engine::Transform&) {
    Scripts::Data::AchievementData* record = _achievementDataProvider.TryGetAchievement(task.Id);
    if (!record) throw QuestError(fmt::format("Not found saved data from achievement {}", task.Id));
    const std::int32_t stage = record->Stage;
    // RewardOf throws for an index without a reward, such as stage 3 of a three-stage task, so a
    // finished achievement stops here with its record unchanged.
    _currencyContentMapper.ApplyContent(task.RewardOf(stage));
    // Fetched again: a wallet listener may have added records, which moves them.
    record = _achievementDataProvider.TryGetAchievement(task.Id);
    record->Value = 0;
    record->Stage = stage + 1;
}

}  // namespace TorvaneCommon::Quest
