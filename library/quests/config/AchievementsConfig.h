#pragma once
#include <memory>
#include <vector>

#include "engine/resources/Asset.h"
#include "library/quests/config/EventType.h"
#include "library/quests/config/TaskData.h"

namespace Quests::Config {

/// Every achievement, in display order.
class AchievementsConfig : public Engine::Asset {
  public:
    using TaskList = std::vector<std::shared_ptr<TaskData>>;

    TaskList TasksData;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("TasksData", &AchievementsConfig::TasksData);
    }

    /// The first achievement whose trigger has `eventType`; fails with "Not found achievement
    /// data from trigger : <type name>" when there is none.
    const TaskData& GetAchievementByType(EventType eventType) const;
    /// Every achievement whose trigger has `eventType`, in display order (possibly none).
    TaskList GetAchievementsByType(EventType eventType) const;
};

}  // namespace Quests::Config
