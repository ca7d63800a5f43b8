#pragma once
#include <cstdint>

#include "library/save/SaveTypeName.h"

namespace TorvaneCommon::Quest::Scripts::Data {

/// Saved progress of one achievement.
struct AchievementData {
    static constexpr SaveSystem::SaveTypeName SaveType{
        "TorvaneCommon.Quest.Scripts.Data.AchievementData", SaveSystem::LibraryModule};

    /// Progress towards the current stage's target; back to 0 when a stage is claimed.
    std::int32_t Value = 0;
    /// Always 0; kept in the file.
    std::int32_t OldValue = 0;
    /// Stages claimed so far; the stage count once the achievement is complete.
    std::int32_t Stage = 0;

    /// Saved members in file order.
    static void DescribeSaveMembers(auto& members) {
        members.Member("Value", &AchievementData::Value);
        members.Member("OldValue", &AchievementData::OldValue);
        members.Member("Stage", &AchievementData::Stage);
    }

    friend bool operator==(const AchievementData&, const AchievementData&) = default;
};

}  // namespace TorvaneCommon::Quest::Scripts::Data
