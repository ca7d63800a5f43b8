#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Quests::Config {
class RewardData;
}

namespace TorvaneCommon::Quest {

/// What one row of the daily window shows, built fresh for every showing.
struct QuestItemData {
    /// The task's designer label.
    std::string Name;
    /// The task's description with "{0}" replaced by the target.
    std::string Description;
    std::shared_ptr<const Quests::Config::RewardData> Reward;
    std::int32_t Progress = 0;
    std::int32_t Target = 0;
    bool IsGettingReward = false;
    std::int32_t QuestId = 0;
};

}  // namespace TorvaneCommon::Quest
