#pragma once
#include <cstdint>

namespace Bowling {

/// Haptic strengths the game asks for.
enum class TaptickValue : std::int32_t {
    NotificationSuccess = 0,
    NotificationWarning = 1,
    NorificationError = 2,
    ImpactLight = 3,
    ImpactMedium = 4,
    ImpactHeavy = 5,
    Selection = 6,
};

}  // namespace Bowling
