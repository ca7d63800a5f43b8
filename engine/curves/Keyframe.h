#pragma once

namespace Engine {

/// One point of an AnimationCurve: the value at a time and the slopes (value per second) with
/// which the curve arrives at and leaves it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;

    /// Designer fields: "time", "value", "inTangent", "outTangent".
    static void DescribeFields(auto& fields) {
        fields.Field("time", &Keyframe::time);
        fields.Field("value", &Keyframe::value);
        fields.Field("inTangent", &Keyframe::inTangent);
        fields.Field("outTangent", &Keyframe::outTangent);
    }
};

}  // namespace Engine
