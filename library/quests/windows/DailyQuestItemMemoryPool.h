#pragma once
#include <string>

#include "engine/di/ComponentPool.h"
#include "library/quests/windows/DailyQuestItem.h"

namespace TorvaneCommon::Quest {

/// Daily quest rows made from a template and reused: a spawned row is active and drawn.
class DailyQuestItemMemoryPool final : public Engine::ComponentPool<DailyQuestItem> {
  public:
    /// Makes `initialSize` idle rows from the template at `templatePath` under the scene's
    /// object `groupName`.
    DailyQuestItemMemoryPool(Engine::DiContainer& container, std::string templatePath,
                             int initialSize, std::string groupName)
        : ComponentPool(container, std::move(templatePath), initialSize, std::move(groupName)) {}

    /// An active row showing `item`.
    DailyQuestItem& Spawn(const QuestItemData& item) {
        DailyQuestItem& row = ComponentPool::Spawn();
        row.Draw(item);
        return row;
    }
};

}  // namespace TorvaneCommon::Quest
