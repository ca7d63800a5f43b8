/*
 * Selects the tasks an event concerns by its type and hands them to the two counters, which do the
 * actual advancing. Events without a parameter reach a single achievement, while those with one
 * reach each achievement whose trigger lists it.
 */
#include "library/quests/events/EventsLogger.h"

#include "library/quests/achievements/AchievementProgressCounter.h"
#include "library/quests/config/AchievementsConfig.h"
#include "library/quests/config/DailyQuestsConfig.h"
#include "library/quests/daily/DailyQuestProgressCounter.h"

namespace TorvaneCommon::Quest {

using Quests::Config::EventType;

// For a trigger that rewrites, this sets the progress to 1 instead of adding 1.
void EventsLogger::LogEvent(EventType eventType) {
    LogEventWithValue(eventType, 1);
}

void EventsLogger::LogEventWithParameter(EventType eventType, std::int32_t parameter) {
    for (const auto& task : _achievementsConfig.GetAchievementsByType(eventType)) {
        if (task->TriggerData->ListsParameter(parameter))
            _achievementProgressCounter.UpdateValue(*task);
    }
    Quests::Config::DailyQuestsConfig::TaskList tasks;
    if (!_dailyQuestsConfig.TryGetTasksByEventType(tasks, eventType)) return;
    for (const auto& task : tasks) {
        if (task->TriggerData->ListsParameter(parameter))
            _dailyQuestProgressCounter.UpdateValue(*task);
    }
}

void EventsLogger::LogEventWithValue(EventType eventType, std::int32_t value) {
    // This lookup comes first, so an event type without an achievement fails before a daily task
    // advances.
    _achievementProgressCounter.UpdateOnValue(_achievementsConfig.GetAchievementByType(eventType),
                                              value);
    Quests::Config::DailyQuestsConfig::TaskList tasks;
    if (!_dailyQuestsConfig.TryGetTasksByEventType(tasks, eventType)) return;
    for (const auto& task : tasks) _dailyQuestProgressCounter.UpdateOnValue(*task, value);
}

}  // namespace TorvaneCommon::Quest
