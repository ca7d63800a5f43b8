#include "game/throwing/QuadraticBezier.h"

#include <cmath>

namespace Bowling {

QuadraticBezier QuadraticBezier::From(const Engine::Vector3& start, const BezieCurve& curve) {
    return {start, start + curve.offsetForSecond, start + curve.offsetForThird};
}

Engine::Vector3 QuadraticBezier::Point(float t) const {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

float QuadraticBezier::HorizontalLength(float step) const {
    if (!(step > 0.0f)) return 0.0f;
    float length = 0.0f;
    Engine::Vector2 previous = FloorPoint(0.0f);
    for (float t = step; t <= 1.0f; t += step) {
        const Engine::Vector2 current = FloorPoint(t);
        const float dx = current.x - previous.x;
        const float dz = current.y - previous.y;
        length += std::sqrt(dx * dx + dz * dz);
        previous = current;
    }
    return length;
}

}  // namespace Bowling
