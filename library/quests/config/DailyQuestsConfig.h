#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/resources/Asset.h"
#include "library/quests/config/CategoryData.h"
#include "library/quests/config/EventType.h"
#include "library/quests/config/RewardData.h"
#include "library/quests/config/TaskData.h"

namespace Quests::Config {

/// The daily quests: the categories each draw picks from, the time between draws and the
/// bonus for finishing a day.
class DailyQuestsConfig : public Engine::Asset {
  public:
    using TaskList = std::vector<std::shared_ptr<TaskData>>;

    /// Seconds from one draw to the next.
    std::int32_t RefreshInterval = 0;
    /// In draw order.
    std::vector<std::shared_ptr<CategoryData>> Categories;
    /// The bonus of successive completed days, cycling; at least one entry.
    std::vector<std::shared_ptr<Config::RewardData>> ExtraReward;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("RefreshInterval", &DailyQuestsConfig::RefreshInterval);
        fields.Field("Categories", &DailyQuestsConfig::Categories);
        fields.Field("ExtraReward", &DailyQuestsConfig::ExtraReward);
    }

    /// The task of the first candidate with `taskId`, categories in order; fails with "Not
    /// found data from daily task : <id>" when no category has it.
    const TaskData& GetTaskById(std::int32_t taskId) const;
    /// Collects the task of every candidate whose trigger has `eventType`, category by
    /// category in item order (a task listed twice is collected twice). True when any was
    /// found; `tasks` is left empty otherwise.
    bool TryGetTasksByEventType(TaskList& tasks, EventType eventType) const;
};

}  // namespace Quests::Config
