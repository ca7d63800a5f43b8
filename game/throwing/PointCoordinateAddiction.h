#pragma once
#include "engine/curves/AnimationCurve.h"

namespace Bowling {

/// How far one control-point coordinate moves for a normalised drag amount (0..1).
struct PointCoordinateAddiction {
    float maxOffset = 3.0f;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    /// The response at `coefficient`, scaled to `maxOffset`.
    float GetOffsetByForce(float coefficient) const {
        return curve.Evaluate(coefficient) * maxOffset;
    }

    /// Designer fields: "maxOffset", "curve".
    static void DescribeFields(auto& fields) {
        fields.Field("maxOffset", &PointCoordinateAddiction::maxOffset);
        fields.Field("curve", &PointCoordinateAddiction::curve);
    }
};

}  // namespace Bowling
