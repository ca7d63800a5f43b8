#include "game/ui/tutorial/ProgressAnimator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace Bowling {

float ProgressAnimator::PulseAt(double seconds, float speed) {
    constexpr double TwoPi = 2.0 * std::numbers::pi;
    double angle = std::fmod(seconds * speed, TwoPi);
    // fmod keeps the sign of its input, so a negative speed needs this shift: -1 becomes about
    // 5.28, whose sine is negative and is clamped to 0.
    if (angle < 0.0) angle += TwoPi;
    return static_cast<float>(std::max(0.0, std::sin(angle)));
}

void ProgressAnimator::Update() {
    if (!material || propertyName.empty()) return;
    // The scene's clock, not the component's own: pulses made at different times stay in step.
    value = PulseAt(GetScene().TimeSinceLoad(), speed);
    material->material.SetFloat(propertyName, value);
}

}  // namespace Bowling
