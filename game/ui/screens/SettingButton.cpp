/*
 * Animates one button of the settings row. Hiding makes its images transparent and the button
 * unresponsive but leaves the object active, and showing reverses this with a slide. The tweens
 * carry the component's id, so `OnDestroy` can stop them together.
 */
#include "game/ui/screens/SettingButton.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Bowling {

void SettingButton::Awake() {
    rectTransform = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    button = GetComponent<Engine::Button>();
    Hide(0.0f);
}

void SettingButton::OnDestroy() {
    GetRuntime().GetModule<Engine::TweenManager>().Kill(Engine::TweenId(this));
}

void SettingButton::FadeImages(float alpha, float delay) {
    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    for (const auto& image : {buttonBackImage, buttonInsideImage}) {
        if (!image) continue;
        Engine::UiTweens::Fade(tweens, *image, alpha, settingAnim1.duration)
            ->SetAnimation(settingAnim1)
            .SetDelay(delay)
            .SetId(Engine::TweenId(this));
    }
}

void SettingButton::Hide(float delay) {
    if (button) button->SetInteractable(false);
    FadeImages(0.0f, delay);
}

void SettingButton::Show(float delay, Engine::Vector2 origin, Engine::Vector2 step, int index) {
    if (button) button->SetInteractable(true);
    // The start position is set at once, even when the tweens wait for `delay`.
    if (rectTransform) {
        rectTransform->SetAnchoredPosition(origin - step * static_cast<float>(index) + xOffset);
    }
    FadeImages(1.0f, delay);
    if (!rectTransform) return;
    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    // The end lies one step beyond the start: with origin (0, 0), step (0, 100), no `xOffset` and
    // index 0, the button slides from (0, 0) to (0, -100).
    const Engine::Vector2 end = origin - step * static_cast<float>(index + 1) + xOffset;
    Engine::UiTweens::AnchorPos(tweens, *rectTransform, end, settingAnim1.duration)
        ->SetAnimation(settingAnim1)
        .SetDelay(delay)
        .SetId(Engine::TweenId(this));
}

}  // namespace Bowling
