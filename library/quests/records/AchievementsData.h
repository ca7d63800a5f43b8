#pragma once
#include <cstdint>

#include "library/collections/SerializableDictionary.h"
#include "library/quests/records/AchievementData.h"
#include "library/save/Saveable.h"

namespace TorvaneCommon::Quest::Scripts::Data {

/// Progress of every achievement that has received an event, by task id
/// ("AchievementsData.sav").
class AchievementsData : public SaveSystem::Saveable<AchievementsData> {
  public:
    using Map = Common::Types::SerializableDictionary<std::int32_t, AchievementData>;

    static constexpr SaveSystem::SaveTypeName SaveType{
        "TorvaneCommon.Quest.Scripts.Data.AchievementsData", SaveSystem::LibraryModule};

    Map Achievements;

    /// Saved members in file order.
    static void DescribeSaveMembers(auto& members) {
        members.Member("Achievements", &AchievementsData::Achievements);
    }
};

}  // namespace TorvaneCommon::Quest::Scripts::Data
