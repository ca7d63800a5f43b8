/*
 * Turns each neighbouring pair of keys into one ready segment, so Evaluate only has to find the
 * segment and blend. A single key gives no segments, and Evaluate then answers from the first and
 * last values alone.
 */
#include "game/autoplay/PreparedCurve.h"

#include <cmath>

namespace Bowling {

PreparedCurve::PreparedCurve(const Engine::AnimationCurve& curve) {
    const std::vector<Engine::Keyframe>& keys = curve.Keys();
    if (keys.empty()) return;
    firstTime = keys.front().time;
    firstValue = keys.front().value;
    lastTime = keys.back().time;
    lastValue = keys.back().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Engine::Keyframe& from = keys[i];
        const Engine::Keyframe& to = keys[i + 1];
        Segment segment;
        segment.startTime = from.time;
        segment.endTime = to.time;
        segment.span = to.time - from.time;
        segment.startValue = from.value;
        segment.endValue = to.value;
        // Tangents are per unit of time but Evaluate blends over 0 to 1, so they scale by the
        // span: 2 over a span of 0.5 becomes 1.
        segment.startSlope = from.outTangent * segment.span;
        segment.endSlope = to.inTangent * segment.span;
        // An infinite tangent is how a curve asks for a step: hold the left value.
        const bool steps = !std::isfinite(segment.startSlope) || !std::isfinite(segment.endSlope);
        segment.bends = segment.span > 0.0f && !steps;
        segment.heldValue = segment.span <= 0.0f ? to.value : from.value;
        segments.push_back(segment);
    }
}

}  // namespace Bowling
