#pragma once
#include <vector>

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
    Engine::Vector2 FloorPoint(float t) const { return FloorPoint(Weights::At(t)); }

    /// What B(t) multiplies p0, p1 and p2 by, for callers that evaluate many paths at the
    /// same parameters.
    struct Weights {
        float start = 1.0f;
        float middle = 0.0f;
        float end = 0.0f;

        /// (1 - t)^2, 2 (1 - t) t and t^2, rounded as Point rounds them.
        static Weights At(float t) {
            const float u = 1.0f - t;
            return {u * u, 2.0f * u * t, t * t};
        }
    };
    /// The floor-plane point with the weights `w`: FloorPoint(t) for w = Weights::At(t).
    Engine::Vector2 FloorPoint(const Weights& w) const {
        return {w.start * p0.x + w.middle * p1.x + w.end * p2.x,
                w.start * p0.z + w.middle * p1.z + w.end * p2.z};
    }
    /// Sum of the horizontal (x, z) chords between B(0), B(step), B(2 step), ... while the
    /// accumulated parameter stays at most 1; the last partial chord to t = 1 is left out.
    float HorizontalLength(float step) const;
    /// The weights at the parameters HorizontalLength(step) walks, for callers that measure
    /// many paths with one step.
    static std::vector<Weights> LengthWalk(float step);
    /// HorizontalLength(step) for `walk` = LengthWalk(step): the same float.
    float HorizontalLength(const std::vector<Weights>& walk) const;
};

}  // namespace Bowling
