/*
 * Turns an event value into saved progress on the achievement's current stage, creating a blank
 * record first when none exists, and asks for a notification when that stage's target is crossed.
 */
#include "library/quests/achievements/AchievementProgressCounter.h"

#include "library/quests/achievements/AchievementDataProvider.h"
#include "library/quests/config/TaskData.h"
#include "library/quests/notifications/ShowNotificationCommand.h"

namespace TorvaneCommon::Quest {

void AchievementProgressCounter::IncrementValue(const Quests::Config::TaskData& task,
                                                std::int32_t value) {
    Scripts::Data::AchievementData* record = _achievementDataProvider.TryGetAchievement(task.Id);
    if (!record) record = &_achievementDataProvider.AddAchievement(task.Id, {});
    const std::int32_t old = record->Value;
    const std::int32_t target = task.TargetOf(record->Stage);
    record->Value = Advanced(task, old, value);
    // With a target of 10, a change from 8 to 12 notifies, while 12 to 15 stays silent.
    if (old < target && record->Value >= target)
        _showNotificationCommand.ShowNotification(NotificationType::Achievement, task,
                                                  record->Stage);
}

}  // namespace TorvaneCommon::Quest
