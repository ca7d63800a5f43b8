#pragma once
#include <memory>

#include "engine/math/Math.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;
class TweenManager;

/// Tweens of UI properties, built on TweenManager::To and bound to their target, so a tween
/// whose object was destroyed ends quietly. Set ids, delays and easing on the result.
class UiTweens {
  public:
    /// Moves a rect's anchored position to `end`.
    static std::shared_ptr<ValueTween<Vector2>> AnchorPos(TweenManager& tweens, RectTransform& rect,
                                                          Vector2 end, float duration);
    /// Moves only the anchored x (y is left to others).
    static std::shared_ptr<ValueTween<float>> AnchorPosX(TweenManager& tweens, RectTransform& rect,
                                                         float end, float duration);
    /// Moves only the anchored y.
    static std::shared_ptr<ValueTween<float>> AnchorPosY(TweenManager& tweens, RectTransform& rect,
                                                         float end, float duration);
    /// Fades a canvas group's alpha.
    static std::shared_ptr<ValueTween<float>> Fade(TweenManager& tweens, CanvasGroup& group,
                                                   float end, float duration);
    /// Fades a graphic's colour alpha.
    static std::shared_ptr<ValueTween<float>> Fade(TweenManager& tweens, Graphic& graphic,
                                                   float end, float duration);
    /// Moves a slider's value (raising its change event on the way).
    static std::shared_ptr<ValueTween<float>> Value(TweenManager& tweens, Slider& slider, float end,
                                                    float duration);
};

}  // namespace Engine
