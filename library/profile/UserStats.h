#pragma once
#include <cstdint>

#include "library/save/Saveable.h"

namespace TorvaneCommon::UserProfile {

/// The player's running score, for games that register it.
class UserStats : public SaveSystem::Saveable<UserStats> {
  public:
    static constexpr SaveSystem::SaveTypeName SaveType{"TorvaneCommon.UserProfile.UserStats",
                                                       SaveSystem::LibraryModule};

    std::int64_t TotalScore = 0;

    /// Saved members in file order.
    static void DescribeSaveMembers(auto& members) {
        members.Member("TotalScore", &UserStats::TotalScore);
    }
};

}  // namespace TorvaneCommon::UserProfile
