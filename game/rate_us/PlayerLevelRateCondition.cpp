#include "game/rate_us/PlayerLevelRateCondition.h"

#include "library/profile/UserData.h"
#include "library/save/DataContainer.h"

namespace Bowling {

std::int32_t PlayerLevelRateCondition::GetConditionalValue() const {
    // Fetched on every call: a load replaces the record.
    return dataContainer_.GetData<TorvaneCommon::UserProfile::UserData>().Level;
}

}  // namespace Bowling
