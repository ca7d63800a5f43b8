#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationTrack.h"

namespace Engine {

/// A designer animation: `length` seconds of keyframe tracks on child transforms and the events
/// it calls on the way. A looped clip starts over after `length`; a clip that does not loop
/// holds its last pose.
class AnimationClip {
  public:
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("name", &AnimationClip::name);
        fields.Field("length", &AnimationClip::length);
        fields.Field("loop", &AnimationClip::loop);
        fields.Field("tracks", &AnimationClip::tracks);
        fields.Field("events", &AnimationClip::events);
    }

    /// Describes the first thing wrong with the clip (negative length, keys out of order, an
    /// event outside the clip), or returns an empty text.
    std::string FindProblem() const;
};

}  // namespace Engine
