#include "game/autoplay/PreparedCurve.h"

#include <cmath>

namespace Bowling {

PreparedCurve::PreparedCurve(const Engine::AnimationCurve& curve) {
    const std::vector<Engine::Keyframe>& keys = curve.Keys();
    if (keys.empty()) return;
    empty = false;
    firstTime = keys.front().time;
    firstValue = keys.front().value;
    lastTime = keys.back().time;
    lastValue = keys.back().value;
    for (size_t i = 0; i < keys.size(); ++i) {
        keyTimes.push_back(keys[i].time);
        if (i + 1 == keys.size()) break;
        const Engine::Keyframe& from = keys[i];
        const Engine::Keyframe& to = keys[i + 1];
        Segment segment;
        segment.startTime = from.time;
        segment.span = to.time - from.time;
        segment.startValue = from.value;
        segment.endValue = to.value;
        segment.startSlope = from.outTangent * segment.span;
        segment.endSlope = to.inTangent * segment.span;
        segment.holdsStart = !std::isfinite(segment.startSlope) || !std::isfinite(segment.endSlope);
        segments.push_back(segment);
    }
}

// The same operations in the same order as the engine's Hermite segment, so the planner's
// predicted flight is the flight the curve mover will fly.
float PreparedCurve::Evaluate(float t) const {
    if (empty) return 0.0f;
    if (t <= firstTime) return firstValue;
    // Written so that a NaN time reads the last key instead of running past the keys.
    if (!(t < lastTime)) return lastValue;
    // The segment starts at the last key at or before t; curves have a handful of keys, and
    // the last key's time lies beyond t, so a walk from the first is short and ends.
    size_t index = 0;
    while (keyTimes[index + 1] <= t) ++index;
    const Segment& segment = segments[index];
    if (segment.span <= 0.0f) return segment.endValue;
    if (segment.holdsStart) return segment.startValue;
    const float s = (t - segment.startTime) / segment.span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * segment.startValue +
           (s3 - 2.0f * s2 + s) * segment.startSlope + (-2.0f * s3 + 3.0f * s2) * segment.endValue +
           (s3 - s2) * segment.endSlope;
}

}  // namespace Bowling
