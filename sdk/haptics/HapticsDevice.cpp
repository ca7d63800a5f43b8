/*
 * Counts and logs impact pulses by strength.
 */
#include "sdk/haptics/HapticsDevice.h"

#include "engine/log/Log.h"

namespace Sdk {

void HapticsDevice::PlayImpact(Impact impact) {
    ++counts_[static_cast<int>(impact)];
    // Same order as Impact: Heavy is 2, so names[2].
    static constexpr const char* names[] = {"light", "medium", "heavy"};
    log_.Debug("haptics: {} impact", names[static_cast<int>(impact)]);
}

}  // namespace Sdk
