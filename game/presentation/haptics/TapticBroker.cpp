/*
 * Turns one of the game's haptic values into at most one impact on the device.
 */
#include "game/presentation/haptics/TapticBroker.h"

#include "sdk/haptics/HapticsDevice.h"

namespace Bowling {

void TapticBroker::Vibrate(TaptickValue value) {
    // Having no device is a normal state, before start-up and after shutdown, so the request is
    // then dropped silently.
    if (TaptickDisabled || !device_) return;
    switch (value) {
        case TaptickValue::ImpactLight:
            device_->PlayImpact(Sdk::HapticsDevice::Impact::Light);
            break;
        case TaptickValue::ImpactMedium:
            device_->PlayImpact(Sdk::HapticsDevice::Impact::Medium);
            break;
        case TaptickValue::ImpactHeavy:
            device_->PlayImpact(Sdk::HapticsDevice::Impact::Heavy);
            break;
        default:
            break;  // notifications and selection have no pulse of their own
    }
}

}  // namespace Bowling
