#pragma once
#include <cstdint>
#include <string>

#include "library/save/Saveable.h"

namespace TorvaneCommon::UserProfile {

/// Who the player is: display name, selected skin and a level counter for the game's use.
class UserData : public SaveSystem::Saveable<UserData> {
  public:
    static constexpr SaveSystem::SaveTypeName SaveType{"TorvaneCommon.UserProfile.UserData",
                                                       SaveSystem::LibraryModule};

    std::string Name;
    /// Inventory id of the selected item.
    std::string SkinId;
    std::int32_t Level = 0;

    /// "Player", "default_skin", level 0.
    void InitDefaultData() override;

    /// Saved members in file order.
    static void DescribeSaveMembers(auto& members) {
        members.Member("Name", &UserData::Name);
        members.Member("SkinId", &UserData::SkinId);
        members.Member("Level", &UserData::Level);
    }
};

}  // namespace TorvaneCommon::UserProfile
