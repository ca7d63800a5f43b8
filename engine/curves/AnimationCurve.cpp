/*
 * Builds keyframe curves and evaluates them by finding the segment around a time and blending its
 * two keys. The constructor, the factories and the loader all pass their keys through SetKeys,
 * which sorts them, and AddKey inserts in place. Evaluate's binary search depends on that order.
 */
#include "engine/curves/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Tangents are slopes per unit of time, so they are scaled by the span to fit s, which runs from 0
// to 1. From (0, 0) to (2, 4) with both slopes 2, m0 and m1 are 4, and t = 1 gives 0.5 + 2 - 0.5 =
// 2, on the straight line.
float HermiteBetween(const Keyframe& from, const Keyframe& to, float t) {
    const float span = to.time - from.time;
    if (span <= 0.0f) return to.value;
    const float m0 = from.outTangent * span;
    const float m1 = to.inTangent * span;
    // An infinite tangent is how a curve asks for a step: hold the left value until the next key.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return from.value;
    const float s = (t - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * from.value + (s3 - 2.0f * s2 + s) * m0 +
           (-2.0f * s3 + 3.0f * s2) * to.value + (s3 - s2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so a single key holds v1 everywhere.
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0.0f, 0.0f}});
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0.0f, 0.0f}, Keyframe{t1, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0.0f, 0.0f}});
    return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // First key strictly after t; the segment runs from the key before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{t, 0, 0, 0}, EarlierKey);
    return HermiteBetween(*(next - 1), *next, t);
}

// A key whose time is already present goes after the existing ones, as in SetKeys.
void AnimationCurve::AddKey(const Keyframe& key) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey), key);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys_ = std::move(keys);
}

void FieldCodec<AnimationCurve>::Read(const Json& value, AnimationCurve& out,
                                      LoadContext& context) {
    if (!value.is_object()) Detail::ThrowFieldError(context, "expected a curve object");
    // Keys are gathered and checked here first, so `out` keeps its old curve when the load fails.
    // An object without "keys" gives an empty curve.
    std::vector<Keyframe> keys;
    for (const auto& [name, member] : value.items()) {
        if (name != "keys") Detail::ThrowFieldError(context, "unknown field '" + name + "'");
        FieldCodec<std::vector<Keyframe>>::Read(member, keys, context);
    }
    // A NaN time would break the sort order. Tangents aren't checked, as HermiteBetween reads a
    // non-finite one as a step.
    for (const Keyframe& key : keys) {
        if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
            Detail::ThrowFieldError(context, "curve keys need finite times and values");
        }
    }
    out.SetKeys(std::move(keys));
}

}  // namespace Engine
