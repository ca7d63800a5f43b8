#pragma once
#include "game/presentation/haptics/TaptickValue.h"

namespace Sdk {
class HapticsDevice;
}

namespace Bowling {

/// The single entry point for haptic pulses: maps the game's strengths to the device's impact
/// styles and honours the player's haptics switch. Class-wide, like the switch it carries.
class TapticBroker {
  public:
    /// The player's switch; while true no pulse is played.
    static inline bool TaptickDisabled = false;

    /// Plays the pulse for `value`: the three impacts map to light, medium and heavy; the
    /// notification and selection values play nothing.
    static void Vibrate(TaptickValue value);
    /// The device pulses go to; the application sets it at start-up and clears it at shutdown.
    static void SetDevice(Sdk::HapticsDevice* device) { device_ = device; }

  private:
    static inline Sdk::HapticsDevice* device_ = nullptr;
};

}  // namespace Bowling
