#pragma once
#include <string>

namespace Engine {

/// A named call made by a clip when playback reaches `time` seconds into it
/// ("Animation_OnBallThrow" at the frame the hand lets the ball go).
struct AnimationEvent {
    float time = 0.0f;
    std::string function;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("time", &AnimationEvent::time);
        fields.Field("function", &AnimationEvent::function);
    }
};

}  // namespace Engine
