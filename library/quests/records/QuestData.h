#pragma once
#include <cstdint>

#include "library/save/SaveTypeName.h"

namespace TorvaneCommon::Quest::Scripts::Data {

/// Saved state of one daily quest.
struct QuestData {
    static constexpr SaveSystem::SaveTypeName SaveType{"TorvaneCommon.Quest.Scripts.Data.QuestData",
                                                       SaveSystem::LibraryModule};

    /// May grow past the target.
    std::int32_t Progress = 0;
    /// The quest's reward has been claimed.
    bool GettingReward = false;

    /// Saved members in file order.
    static void DescribeSaveMembers(auto& members) {
        members.Member("Progress", &QuestData::Progress);
        members.Member("GettingReward", &QuestData::GettingReward);
    }

    friend bool operator==(const QuestData&, const QuestData&) = default;
};

}  // namespace TorvaneCommon::Quest::Scripts::Data
