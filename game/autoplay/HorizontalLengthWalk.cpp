/*
 * Approximates a path's floor length by summing straight chords between points whose weights the
 * constructor prepares once for all paths.
 */
#include "game/autoplay/HorizontalLengthWalk.h"

#include <cmath>

namespace Bowling {

// The parameters accumulate as HorizontalLength accumulates them, rounding included.
HorizontalLengthWalk::HorizontalLengthWalk(float step) {
    // The negated test also rejects NaN; a zero step would loop forever.
    if (!(step > 0.0f)) return;
    weights.push_back(QuadraticBezier::Weights::At(0.0f));
    // A step of 0.4 gives 0, 0.4 and 0.8, leaving the stretch beyond 0.8 unmeasured.
    for (float t = step; t <= 1.0f; t += step) weights.push_back(QuadraticBezier::Weights::At(t));
}

float HorizontalLengthWalk::Length(const QuadraticBezier& path) const {
    if (weights.empty()) return 0.0f;
    float length = 0.0f;
    Engine::Vector2 previous = path.FloorPoint(weights.front());
    for (size_t i = 1; i < weights.size(); ++i) {
        const Engine::Vector2 current = path.FloorPoint(weights[i]);
        const float dx = current.x - previous.x;
        const float dz = current.y - previous.y;
        length += std::sqrt(dx * dx + dz * dz);
        previous = current;
    }
    return length;
}

}  // namespace Bowling
