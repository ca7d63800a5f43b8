/*
 * Searches the daily candidates of all categories, by task id or by trigger event type, reading
 * the nested lists anew on each call.
 */
#include "library/quests/config/DailyQuestsConfig.h"

#include <fmt/format.h>

#include "library/quests/QuestError.h"

namespace Quests::Config {

const TaskData& DailyQuestsConfig::GetTaskById(std::int32_t taskId) const {
    for (const auto& category : Categories) {
        for (const CategoryItemData& item : category->Items) {
            // When two categories list the same id, the earlier category wins.
            if (item.TaskData->Id == taskId) return *item.TaskData;
        }
    }
    throw TorvaneCommon::Quest::QuestError(
        fmt::format("Not found data from daily task : {}", taskId));
}

bool DailyQuestsConfig::TryGetTasksByEventType(TaskList& tasks, EventType eventType) const {
    // Cleared first, so a list reused between calls keeps no tasks of an earlier event type.
    tasks.clear();
    for (const auto& category : Categories) {
        for (const CategoryItemData& item : category->Items) {
            if (item.TaskData->TriggerData->EventType == eventType) tasks.push_back(item.TaskData);
        }
    }
    return !tasks.empty();
}

}  // namespace Quests::Config
