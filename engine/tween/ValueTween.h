#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// Blends between two values of a tweenable type; `t` may leave 0..1 (overshooting eases).
inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 TweenLerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}
inline Vector3 TweenLerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
inline Vector4 TweenLerp(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * t;
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t),
            TweenLerp(a.a, b.a, t)};
}
/// Rotations take the shorter way round.
inline Quaternion TweenLerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

/// Types a ValueTween can animate.
template <class T>
concept Tweenable = requires(const T& a, const T& b, float t) {
    { TweenLerp(a, b, t) } -> std::convertible_to<T>;
};

/// Moves a value from wherever it is when the tween begins to `end`, through a getter and a
/// setter. Both are called only while the tween's target (if any) exists.
template <Tweenable T>
class ValueTween : public Tween {
  public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end,
               float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    /// The value it started from (valid once it has begun).
    const T& StartValue() const { return start_; }
    /// The value it moves to.
    const T& EndValue() const { return end_; }

  protected:
    void Begin() override { start_ = getter_(); }
    bool Play(float seconds) override {
        const bool reachedEnd = AdvancePosition(seconds);
        setter_(TweenLerp(start_, end_, Progress()));
        return reachedEnd;
    }
    void JumpToEnd() override { setter_(TweenLerp(start_, end_, FinalProgress())); }
    void Rewind() override {
        Tween::Rewind();
        if (HasBegun()) setter_(start_);
    }

  private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
};

}  // namespace Engine
