#pragma once
#include <vector>

#include "engine/curves/Keyframe.h"
#include "engine/resources/FieldCodec.h"

namespace Engine {

/// A designer response curve: cubic Hermite segments between keyframes, held at the first and
/// last key's value outside the keys. Keys are kept sorted by time.
class AnimationCurve {
  public:
    /// An empty curve; it evaluates to 0 everywhere.
    AnimationCurve() = default;
    /// A curve through `keys` (sorted by time here; keys sharing a time keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1), flat beyond both ends.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// The value `value` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);
    /// An S-shaped move from (t0, v0) to (t1, v1) that starts and ends with zero slope.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// The curve's value at time `t`.
    float Evaluate(float t) const;
    /// Adds a key at its place in time order.
    void AddKey(const Keyframe& key);
    /// The keys in time order.
    const std::vector<Keyframe>& Keys() const { return keys_; }
    /// Replaces all keys (sorted by time here).
    void SetKeys(std::vector<Keyframe> keys);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

  private:
    std::vector<Keyframe> keys_;
};

/// Designer form: {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}, ...]};
/// any other member fails the load. Keys may be written in any order.
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(const Json& value, AnimationCurve& out, LoadContext& context);
    static void Copy(const AnimationCurve& o, AnimationCurve& c, const CloneMap&) { c = o; }
};

}  // namespace Engine
