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

}  // namespace Bowling
