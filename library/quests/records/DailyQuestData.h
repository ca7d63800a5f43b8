#pragma once
#include <cstdint>

#include "library/collections/SerializableDictionary.h"
#include "library/quests/records/QuestData.h"
#include "library/save/Saveable.h"

namespace TorvaneCommon::Quest::Scripts::Data {

/// The current day's quests, the previous day's, and the day's bonus ("DailyQuestData.sav").
class DailyQuestData : public SaveSystem::Saveable<DailyQuestData> {
  public:
    using Map = Common::Types::SerializableDictionary<std::int32_t, QuestData>;

    static constexpr SaveSystem::SaveTypeName SaveType{
        "TorvaneCommon.Quest.Scripts.Data.DailyQuestData", SaveSystem::LibraryModule};

    /// The current day's bonus has been claimed.
    bool GettingExtraReward = false;
    /// Unix seconds (UTC) of the next draw.
    std::int32_t RefreshTime = 0;
    /// The current day's quests by task id, in draw order.
    Map ActiveQuests;
    /// The previous day's quests as they stood at the draw.
    Map ArchiveQuests;
    /// Index of the bonus entry the current or next day pays.
    std::int32_t ExtraRewardStep = 0;

    /// Saved members in file order.
    static void DescribeSaveMembers(auto& members) {
        members.Member("GettingExtraReward", &DailyQuestData::GettingExtraReward);
        members.Member("RefreshTime", &DailyQuestData::RefreshTime);
        members.Member("ActiveQuests", &DailyQuestData::ActiveQuests);
        members.Member("ArchiveQuests", &DailyQuestData::ArchiveQuests);
        members.Member("ExtraRewardStep", &DailyQuestData::ExtraRewardStep);
    }
};

}  // namespace TorvaneCommon::Quest::Scripts::Data
