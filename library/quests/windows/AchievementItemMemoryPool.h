#pragma once
#include <string>

#include "engine/di/ComponentPool.h"
#include "library/quests/windows/AchievementItem.h"

namespace TorvaneCommon::Quest {

/// Achievement rows made from a template and reused: a spawned row is active and drawn.
class AchievementItemMemoryPool final : public Engine::ComponentPool<AchievementItem> {
  public:
    /// Makes `initialSize` idle rows from the template at `templatePath` under the scene's
    /// object `groupName`.
    AchievementItemMemoryPool(Engine::DiContainer& container, std::string templatePath,
                              int initialSize, std::string groupName)
        : ComponentPool(container, std::move(templatePath), initialSize, std::move(groupName)) {}

    /// An active row showing `task` as `record` has it.
    AchievementItem& Spawn(const Scripts::Data::AchievementData& record,
                           const Quests::Config::TaskData& task) {
        AchievementItem& item = ComponentPool::Spawn();
        item.Draw(record, task);
        return item;
    }
};

}  // namespace TorvaneCommon::Quest
