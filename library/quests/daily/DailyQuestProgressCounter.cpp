/*
 * Applies an event value to the saved progress of a drawn daily quest and asks for a notification
 * when its target is crossed.
 */
#include "library/quests/daily/DailyQuestProgressCounter.h"

#include "library/quests/config/TaskData.h"
#include "library/quests/daily/DailyQuestsDataProvider.h"
#include "library/quests/notifications/ShowNotificationCommand.h"

namespace TorvaneCommon::Quest {

void DailyQuestProgressCounter::IncrementValue(const Quests::Config::TaskData& task,
                                               std::int32_t value) {
    Scripts::Data::QuestData* quest = _dailyQuestsDataProvider.TryGetDailyQuest(task.Id);
    // Unlike an achievement, a missing quest gets no record here, so events never add to the day's
    // draw.
    if (!quest) return;
    const std::int32_t target = task.TargetOf(0);
    const std::int32_t old = quest->Progress;
    quest->Progress = Advanced(task, old, value);
    if (old < target && quest->Progress >= target)
        _showNotificationCommand.ShowNotification(NotificationType::DailyQuest, task, 0);
}

}  // namespace TorvaneCommon::Quest
