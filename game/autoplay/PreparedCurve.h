#pragma once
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
        float span = 0.0f;
        float startValue = 0.0f;
        float endValue = 0.0f;
        float startSlope = 0.0f;
        float endSlope = 0.0f;
        bool holdsStart = false;  // an infinite tangent: a step that keeps the left value
    };

    float firstTime = 0.0f;
    float firstValue = 0.0f;
    float lastTime = 0.0f;
    float lastValue = 0.0f;
    bool empty = true;
    std::vector<float> keyTimes;
    std::vector<Segment> segments;  // segments[i] runs from key i to key i + 1
};

}  // namespace Bowling
