/*
 * Gives a new player record its starting name, skin and level.
 */
#include "library/profile/UserData.h"

namespace TorvaneCommon::UserProfile {

void UserData::InitDefaultData() {
    Name = "Player";
    SkinId = "default_skin";
    Level = 0;
}

}  // namespace TorvaneCommon::UserProfile
