#pragma once
#include "engine/core/Component.h"

namespace Bowling {

/// Turns its object slowly about the vertical axis, so a previewed good shows every side.
class PreviewTurntable : public Engine::Component {
  public:
    /// Degrees a second.
    float degreesPerSecond = 30.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("degreesPerSecond", &PreviewTurntable::degreesPerSecond);
    }

    void Update() override;
};

}  // namespace Bowling
