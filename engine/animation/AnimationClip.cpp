/*
 * Checks a clip's length, each track's key order and then its events, and reports the first fault
 * as text for the caller to handle.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/format.h>

namespace Engine {

std::string AnimationClip::FindProblem() const {
    // Written as a negation so that a NaN length, which fails every comparison, is rejected too.
    if (!(length >= 0.0f)) return fmt::format("clip '{}' has a negative length", name);
    for (const AnimationTrack& track : tracks) {
        if (std::string problem = track.FindOrderProblem(); !problem.empty()) {
            return fmt::format("clip '{}', {}", name, problem);
        }
    }
    for (const AnimationEvent& event : events) {
        if (event.function.empty())
            return fmt::format("clip '{}' has an event without a function", name);
        if (event.time < 0.0f || event.time > length) {
            return fmt::format("clip '{}': event '{}' at {} s lies outside its {} s", name,
                               event.function, event.time, length);
        }
    }
    return {};
}

}  // namespace Engine
