/*
 * Wraps getters and setters of UI objects as tweens. Each function passes TweenManager the target
 * to bind to, a way to read the property, a way to write it, the end value and the duration. No
 * start value is passed; the getter supplies the current one. Writing goes through the target's
 * own setters, so their side effects happen during the tween too.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Engine {

// The lambdas hold plain pointers: TweenManager never calls them once the bound target is
// gone.

std::shared_ptr<ValueTween<Vector2>> UiTweens::AnchorPos(TweenManager& tweens, RectTransform& rect,
                                                         Vector2 end, float duration) {
    // The lambdas outlive this call, so they capture a copy of the pointer and nothing from the
    // stack.
    RectTransform* target = &rect;
    return tweens.To(
        rect, [target] { return target->GetAnchoredPosition(); },
        [target](const Vector2& value) { target->SetAnchoredPosition(value); }, end, duration);
}

std::shared_ptr<ValueTween<float>> UiTweens::AnchorPosX(TweenManager& tweens, RectTransform& rect,
                                                        float end, float duration) {
    RectTransform* target = &rect;
    return tweens.To(
        rect, [target] { return target->GetAnchoredPosition().x; },
        [target](const float& x) {
            // The y is read afresh at each write, so this can run beside AnchorPosY on the same
            // rect. If y has meanwhile moved from 0 to 50, writing x = 30 gives (30, 50) and not
            // (30, 0).
            target->SetAnchoredPosition({x, target->GetAnchoredPosition().y});
        },
        end, duration);
}

std::shared_ptr<ValueTween<float>> UiTweens::AnchorPosY(TweenManager& tweens, RectTransform& rect,
                                                        float end, float duration) {
    RectTransform* target = &rect;
    return tweens.To(
        rect, [target] { return target->GetAnchoredPosition().y; },
        [target](const float& y) {
            // Mirrors AnchorPosX: the x written back is the one current at that moment.
            target->SetAnchoredPosition({target->GetAnchoredPosition().x, y});
        },
        end, duration);
}

std::shared_ptr<ValueTween<float>> UiTweens::Fade(TweenManager& tweens, CanvasGroup& group,
                                                  float end, float duration) {
    CanvasGroup* target = &group;
    return tweens.To(
        group, [target] { return target->GetAlpha(); },
        [target](const float& alpha) { target->SetAlpha(alpha); }, end, duration);
}

std::shared_ptr<ValueTween<float>> UiTweens::Fade(TweenManager& tweens, Graphic& graphic, float end,
                                                  float duration) {
    Graphic* target = &graphic;
    return tweens.To(
        graphic, [target] { return target->GetAlpha(); },
        [target](const float& alpha) { target->SetAlpha(alpha); }, end, duration);
}

// Goes through SetValue at each step, so listeners to the slider see intermediate values and not
// just the end.
std::shared_ptr<ValueTween<float>> UiTweens::Value(TweenManager& tweens, Slider& slider, float end,
                                                   float duration) {
    Slider* target = &slider;
    return tweens.To(
        slider, [target] { return target->GetValue(); },
        [target](const float& value) { target->SetValue(value); }, end, duration);
}

}  // namespace Engine
