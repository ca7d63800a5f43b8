#pragma once
#include "engine/math/Math.h"
#include "game/throwing/BezieCurve.h"

namespace Bowling {

/// The three control points of a throw's path. The preview and the curve mover measure it
/// with the same walk, so the dots and the flight agree on its length.
struct QuadraticBezier {
    Engine::Vector3 p0{0.0f};
    Engine::Vector3 p1{0.0f};
    Engine::Vector3 p2{0.0f};

    /// The path of `curve` thrown from `start`.
    static QuadraticBezier From(const Engine::Vector3& start, const BezieCurve& curve);
    /// B(t) = (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    Engine::Vector3 Point(float t) const;
    /// Point(t) on the floor plane: its x and z, computed as Point computes them.
    Engine::Vector2 FloorPoint(float t) const {
        const float u = 1.0f - t;
        const float start = u * u;
        const float middle = 2.0f * u * t;
        const float end = t * t;
        return {start * p0.x + middle * p1.x + end * p2.x,
                start * p0.z + middle * p1.z + end * p2.z};
    }
    /// Sum of the horizontal (x, z) chords between B(0), B(step), B(2 step), ... while the
    /// accumulated parameter stays at most 1; the last partial chord to t = 1 is left out.
    float HorizontalLength(float step) const;
};

}  // namespace Bowling
