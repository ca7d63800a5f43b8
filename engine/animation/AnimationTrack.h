#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/resources/FieldCodec.h"

namespace Engine {

/// A position or scale key: the value a channel has at `time` seconds into the clip.
struct VectorKey {
    float time = 0.0f;
    Vector3 value{0.0f};

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("time", &VectorKey::time);
        fields.Field("value", &VectorKey::value);
    }
};

/// An alpha key: the canvas group's alpha at `time` seconds into the clip.
struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("time", &FloatKey::time);
        fields.Field("value", &FloatKey::value);
    }
};

/// A colour key: the graphic's colour at `time` seconds into the clip.
struct ColorKey {
    float time = 0.0f;
    Color value = Color::White();

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("time", &ColorKey::time);
        fields.Field("value", &ColorKey::value);
    }
};

/// A rotation key. Designers write either "euler": [x, y, z] in degrees or
/// "quaternion": [x, y, z, w]; both end up as a unit quaternion.
struct RotationKey {
    float time = 0.0f;
    Quaternion value = Math::Identity();
};

/// Keyframes of one child transform, found by its path below the animator's object ("" is the
/// animator's own object, "Body/Hand" a descendant). Each channel is optional; a channel without
/// keys leaves that part of the object alone. Besides the transform's position, rotation and
/// scale, `alpha` drives the canvas group on the object (windows fading in and out) and `color`
/// its graphic, an image or a text; an object without that component is left alone. Keys are in
/// ascending time; between keys positions, scales, alphas and colours move linearly and
/// rotations by the shortest slerp, and before the first or after the last key the nearest key
/// holds.
class AnimationTrack {
  public:
    std::string path;
    std::vector<VectorKey> position;
    std::vector<RotationKey> rotation;
    std::vector<VectorKey> scale;
    std::vector<FloatKey> alpha;
    std::vector<ColorKey> color;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("path", &AnimationTrack::path);
        fields.Field("position", &AnimationTrack::position);
        fields.Field("rotation", &AnimationTrack::rotation);
        fields.Field("scale", &AnimationTrack::scale);
        fields.Field("alpha", &AnimationTrack::alpha);
        fields.Field("color", &AnimationTrack::color);
    }

    /// Local position at `time`; only meaningful when `position` has keys.
    Vector3 SamplePosition(float time) const;
    /// Local rotation at `time`; only meaningful when `rotation` has keys.
    Quaternion SampleRotation(float time) const;
    /// Local scale at `time`; only meaningful when `scale` has keys.
    Vector3 SampleScale(float time) const;
    /// Canvas-group alpha at `time`; only meaningful when `alpha` has keys.
    float SampleAlpha(float time) const;
    /// Graphic colour at `time`; only meaningful when `color` has keys.
    Color SampleColor(float time) const;
    /// Describes the first key out of time order, or returns an empty text.
    std::string FindOrderProblem() const;
};

template <>
struct FieldCodec<RotationKey> {
    static void Read(const Json& value, RotationKey& out, LoadContext& context);
    static void Copy(const RotationKey& o, RotationKey& c, const CloneMap&) { c = o; }
};

}  // namespace Engine
