#pragma once
#include "engine/core/RuntimeModule.h"

namespace Engine {
class Log;
}

namespace Sdk {

/// Stand-in for the phone's haptics package: light, medium and heavy impact pulses. On a
/// desktop there is no motor; pulses are counted and logged at debug level.
class HapticsDevice : public Engine::RuntimeModule {
  public:
    enum class Impact { Light, Medium, Heavy };

    /// `log` must outlive the device (it is the Runtime's log).
    explicit HapticsDevice(Engine::Log& log) : log_(log) {}

    /// Plays one impact pulse.
    void PlayImpact(Impact impact);
    /// Pulses played so far of one strength.
    int GetCount(Impact impact) const { return counts_[static_cast<int>(impact)]; }
    /// Pulses played so far of every strength.
    int GetTotalCount() const { return counts_[0] + counts_[1] + counts_[2]; }

  private:
    Engine::Log& log_;
    int counts_[3] = {0, 0, 0};
};

}  // namespace Sdk
