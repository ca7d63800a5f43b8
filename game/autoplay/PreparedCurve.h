#pragma once
#include <limits>
#include <vector>

#include "engine/curves/AnimationCurve.h"

namespace Bowling {

/// An animation curve read value for value as AnimationCurve::Evaluate reads it, with each
/// segment's constant parts worked out once. The planner reads the ball's travel curve at
/// every predicted frame of hundreds of candidate throws.
class PreparedCurve {
  public:
    /// The segments of `curve`.
    explicit PreparedCurve(const Engine::AnimationCurve& curve);

    /// The curve's value at `t`: the same float AnimationCurve::Evaluate(t) gives.
    float Evaluate(float t) const;

  private:
    /// One Hermite piece from a key to the next, with what does not depend on the time.
    struct Segment {
        float startTime = 0.0f;
        float endTime = 0.0f;
        float span = 0.0f;
        float startValue = 0.0f;
        float endValue = 0.0f;
        float startSlope = 0.0f;
        float endSlope = 0.0f;
        bool bends = false;      // a Hermite piece; else it holds `heldValue`
        float heldValue = 0.0f;  // no span: the end value; an infinite tangent: the start value
    };

    // An empty curve reads 0 everywhere: it starts at infinity and ends below every time.
    float firstTime = std::numeric_limits<float>::infinity();
    float firstValue = 0.0f;
    float lastTime = -std::numeric_limits<float>::infinity();
    float lastValue = 0.0f;
    std::vector<Segment> segments;  // segments[i] runs from key i to key i + 1
};

// Inline: the planner reads it once per predicted frame. The same operations in the same order
// as the engine's Hermite segment, so the predicted flight is the flight the curve mover flies.
inline float PreparedCurve::Evaluate(float t) const {
    if (t <= firstTime) return firstValue;
    // Written so that a NaN time reads the last key instead of running past the keys.
    if (!(t < lastTime)) return lastValue;
    // The segment starts at the last key at or before t; curves have a handful of keys, and
    // the last key's time lies beyond t, so a walk from the first is short and ends.
    const Segment* segment = segments.data();
    while (segment->endTime <= t) ++segment;
    if (!segment->bends) return segment->heldValue;
    const float s = (t - segment->startTime) / segment->span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * segment->startValue +
           (s3 - 2.0f * s2 + s) * segment->startSlope +
           (-2.0f * s3 + 3.0f * s2) * segment->endValue + (s3 - s2) * segment->endSlope;
}

}  // namespace Bowling
