/*
 * Evaluates keyframe channels at a given time and reads rotation keys from JSON. Each sampler
 * finds the surrounding pair of keys with one shared search and blends them in the way its value
 * type needs. That search needs at least one key and ascending times, so callers skip empty
 * channels and the order check belongs before any sampling.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>

namespace Engine {

namespace {

// Index of the key at or before `time` and the fraction towards the next one; keys are sorted.
template <class Key>
std::pair<size_t, float> Locate(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time) return {0, 0.0f};
    if (time >= keys.back().time) return {keys.size() - 1, 0.0f};
    // The first key later than `time` ends the span, so of several keys sharing a time inside the
    // track the last one starts it. Keys at 0, 1, 1 and 2 s give a jump at 1 s.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const size_t index = static_cast<size_t>(next - keys.begin()) - 1;
    const float span = keys[index + 1].time - keys[index].time;
    // With keys at 1 s and 3 s, a time of 1.5 s gives 0.5 / 2 = 0.25.
    const float fraction = span > 0.0f ? (time - keys[index].time) / span : 0.0f;
    return {index, fraction};
}

template <class Key, class Blend>
auto SampleKeys(const std::vector<Key>& keys, float time, Blend blend) {
    const auto [index, fraction] = Locate(keys, time);
    // Must come before the blend: on the last key Locate returns fraction 0, and there is no key
    // at index + 1 to read.
    if (fraction <= 0.0f) return keys[index].value;
    return blend(keys[index].value, keys[index + 1].value, fraction);
}

Vector3 SampleVector(const std::vector<VectorKey>& keys, float time) {
    return SampleKeys(keys, time, [](const Vector3& a, const Vector3& b, float t) {
        return Math::LerpUnclamped(a, b, t);
    });
}

template <class Key>
bool IsSorted(const std::vector<Key>& keys) {
    return std::is_sorted(keys.begin(), keys.end(),
                          [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Vector3 AnimationTrack::SamplePosition(float time) const {
    return SampleVector(position, time);
}

Vector3 AnimationTrack::SampleScale(float time) const {
    return SampleVector(scale, time);
}

float AnimationTrack::SampleAlpha(float time) const {
    return SampleKeys(alpha, time, [](float a, float b, float t) { return a + (b - a) * t; });
}

Color AnimationTrack::SampleColor(float time) const {
    return SampleKeys(color, time, Color::Lerp);
}

Quaternion AnimationTrack::SampleRotation(float time) const {
    const auto [index, fraction] = Locate(rotation, time);
    if (fraction <= 0.0f) return rotation[index].value;
    // slerp falls back to a plain linear mix for nearly equal rotations, which shortens the result
    // a little; normalizing restores unit length.
    return glm::normalize(glm::slerp(rotation[index].value, rotation[index + 1].value, fraction));
}

// Equal neighbouring times pass, since only a key earlier than the one before it breaks the order.
std::string AnimationTrack::FindOrderProblem() const {
    const std::string where = "track '" + path + "': ";
    if (!IsSorted(position)) return where + "position keys are not in time order";
    if (!IsSorted(rotation)) return where + "rotation keys are not in time order";
    if (!IsSorted(scale)) return where + "scale keys are not in time order";
    if (!IsSorted(alpha)) return where + "alpha keys are not in time order";
    if (!IsSorted(color)) return where + "color keys are not in time order";
    return {};
}

void FieldCodec<RotationKey>::Read(const Json& value, RotationKey& out, LoadContext& context) {
    if (!value.is_object()) Detail::ThrowFieldError(context, "expected a rotation key");
    for (const auto& [key, member] : value.items()) {
        if (key != "time" && key != "euler" && key != "quaternion") {
            Detail::ThrowFieldError(context, "unknown field '" + key + "'");
        }
    }
    // Equal answers mean that both forms are present or neither is.
    if (value.contains("euler") == value.contains("quaternion")) {
        Detail::ThrowFieldError(context, "a rotation key needs either 'euler' or 'quaternion'");
    }
    if (value.contains("time")) out.time = Detail::ReadFloat(value["time"], context);
    if (value.contains("euler")) {
        out.value = Math::Euler(Detail::ReadVector<3>(value["euler"], context));
        return;
    }
    const Vector4 q = Detail::ReadVector<4>(value["quaternion"], context);
    // The file lists x, y, z, w, while this constructor takes w first.
    const Quaternion rotation(q.w, q.x, q.y, q.z);
    const float length = glm::length(rotation);
    if (!(length > 1e-6f)) Detail::ThrowFieldError(context, "a zero quaternion is no rotation");
    // Any non-zero length is accepted and scaled to one: [0, 0, 0, 2] becomes the identity.
    out.value = rotation / length;
}

}  // namespace Engine
