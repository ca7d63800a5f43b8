/*
 * Shows a stage dot's state by the scale of its inner image: Reset sets zero at once, while Fill
 * and HalfFill go through ScaleTo and animate.
 */
#include "game/ui/hud/ScaledStageImage.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace Bowling {

void ScaledStageImage::Awake() { Reset(); }

void ScaledStageImage::OnDestroy() {
    if (auto* tweens = GetRuntime().FindModule<Engine::TweenManager>()) {
        tweens->Kill(Engine::TweenId(this));
    }
}

void ScaledStageImage::Reset() {
    if (filledImage) filledImage->SetLocalScale(Engine::Vector3(0.0f));
}

void ScaledStageImage::Fill() { ScaleTo(filledScale, filledScaleAnimationInfo); }

void ScaledStageImage::HalfFill() { ScaleTo(halfFilledScale, halfFilledScaleAnimationInfo); }

void ScaledStageImage::ScaleTo(float scale, const Engine::AnimationInfo& timing) {
    if (!filledImage) return;
    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    // A Fill may arrive while the HalfFill tween still runs; without the kill both would drive the
    // same scale.
    tweens.Kill(Engine::TweenId(this));
    tweens.Scale(*filledImage, scale, timing.duration)
        ->SetAnimation(timing)
        .SetId(Engine::TweenId(this));
}

}  // namespace Bowling
