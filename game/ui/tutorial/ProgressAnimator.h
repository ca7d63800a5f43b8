#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class MeshRenderer;
}

namespace Bowling {

/// Pulses a named float property of a material along the positive half of a sine wave (and
/// rests at 0 for the other half), counted from when the scene was loaded.
class ProgressAnimator : public Engine::Component {
  public:
    /// The renderer whose material is driven.
    Engine::Handle<Engine::MeshRenderer> material;
    std::string propertyName;
    float speed = 1.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("material", &ProgressAnimator::material);
        fields.Field("propertyName", &ProgressAnimator::propertyName);
        fields.Field("speed", &ProgressAnimator::speed);
    }

    /// Writes the pulse for the time since the scene was loaded.
    void Update() override;

    /// The last value written.
    float Value() const { return value; }
    /// The pulse at `seconds` after loading for `speed`: max(0, sin(seconds x speed)), the
    /// angle wrapped into 0..2 pi.
    static float PulseAt(double seconds, float speed);

  private:
    float value = 0.0f;
};

}  // namespace Bowling
