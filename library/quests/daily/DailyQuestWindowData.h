#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "library/quests/daily/QuestItemData.h"

namespace TorvaneCommon::Quest {

/// What the daily window shows, built fresh for every showing.
struct DailyQuestWindowData {
    /// Unix seconds of the next draw.
    std::int32_t RefreshTime = 0;
    /// The bonus the current day pays.
    std::shared_ptr<const Quests::Config::RewardData> ExtraReward;
    /// Today's quests in draw order.
    std::vector<QuestItemData> QuestItems;
    /// Quests whose progress reached the target, claimed or not.
    std::int32_t CompletedQuests = 0;
    /// The day's bonus has been claimed.
    bool GettingExtraReward = false;
};

}  // namespace TorvaneCommon::Quest
