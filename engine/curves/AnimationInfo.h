#pragma once
#include "engine/curves/AnimationCurve.h"

namespace Engine {

/// A designer pair of a duration in seconds and a response curve over normalised time (0..1):
/// the ball's slow-down profiles and the UI's tween timings.
struct AnimationInfo {
    float duration = 0.2f;
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    /// The curve at `normalizedTime`.
    float Evaluate(float normalizedTime) const { return curve.Evaluate(normalizedTime); }

    /// Designer fields: "duration", "curve".
    static void DescribeFields(auto& fields) {
        fields.Field("duration", &AnimationInfo::duration);
        fields.Field("curve", &AnimationInfo::curve);
    }
};

}  // namespace Engine
