/*
 * Looks achievements up by their trigger's event type with a linear pass over TasksData, either
 * stopping at the first match or collecting them all.
 */
#include "library/quests/config/AchievementsConfig.h"

#include <fmt/format.h>

#include "library/quests/QuestError.h"

namespace Quests::Config {

const TaskData& AchievementsConfig::GetAchievementByType(EventType eventType) const {
    for (const auto& task : TasksData) {
        if (task->TriggerData->EventType == eventType) return *task;
    }
    throw TorvaneCommon::Quest::QuestError(
        fmt::format("Not found achievement data from trigger : {}", EventTypeName(eventType)));
}

AchievementsConfig::TaskList AchievementsConfig::GetAchievementsByType(EventType eventType) const {
    TaskList found;
    for (const auto& task : TasksData) {
        if (task->TriggerData->EventType == eventType) found.push_back(task);
    }
    // The list shares ownership of its tasks, and an empty one means no match, where
    // GetAchievementByType throws.
    return found;
}

}  // namespace Quests::Config
