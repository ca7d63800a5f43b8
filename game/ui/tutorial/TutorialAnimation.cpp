/*
 * Runs the hand gesture as a self-renewing chain of tweens. TryStartAnimation resets through
 * Clear, then calls StartCycle directly or through a delayed call; each cycle ends in a callback
 * that schedules the next. The sequence and both delayed calls carry the same id, made from this,
 * so KillOwnTweens stops the chain at whichever stage it has reached. Awake must run first, since
 * it stores the position and colour that later resets rely on.
 */
#include "game/ui/tutorial/TutorialAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/level/LevelController.h"

namespace Bowling {

void TutorialAnimation::Construct(LevelController& controller) { levelController = &controller; }

Engine::RectTransform* TutorialAnimation::HandRect() const {
    return tutorialImage ? tutorialImage->GetRectTransform() : nullptr;
}

void TutorialAnimation::SetHandVisible(bool visible) {
    if (tutorialImage) tutorialImage->SetEnabled(visible);
}

void TutorialAnimation::KillOwnTweens() {
    if (auto* tweens = GetRuntime().FindModule<Engine::TweenManager>()) {
        tweens->Kill(Engine::TweenId(this));
    }
}

void TutorialAnimation::Awake() {
    if (!tutorialImage) return;
    SetHandVisible(false);
    if (Engine::RectTransform* rect = HandRect()) startPosition = rect->GetAnchoredPosition();
    color = tutorialImage->GetColor();
}

void TutorialAnimation::OnDestroy() {
    SetHandVisible(false);
    KillOwnTweens();
}

void TutorialAnimation::Clear() {
    // Killed first, so no running tween can move the hand after it is put back.
    KillOwnTweens();
    isAnimationStarted = false;
    SetHandVisible(false);
    if (Engine::RectTransform* rect = HandRect()) {
        rect->SetAnchoredPosition(startPosition);
        rect->SetLocalScale(Engine::Vector3(1.0f));
    }
    // Only the stored colour changes here. StartCycle applies it to the image, so each cycle
    // begins transparent and fades in.
    color.a = 0.0f;
}

void TutorialAnimation::TryStartAnimation() {
    // Ends any earlier chain, so repeated calls never leave two running at once. It also puts the
    // hand back before its position is read below.
    Clear();
    Engine::RectTransform* rect = HandRect();
    const Engine::Vector2 p = rect ? rect->GetAnchoredPosition() : startPosition;
    const int level = levelController ? levelController->LastCompletedLevel() : 0;
    // A last completed level of 0 or 1 starts at once, and 2 is the first to wait. Without a
    // controller the level counts as 0.
    if (level <= 1) {
        StartCycle(p);
    } else {
        Engine::Handle<TutorialAnimation> self = this;
        GetRuntime()
            .GetModule<Engine::TweenManager>()
            .DelayedCall(delayForStart,
                         [self, p] {
                             if (TutorialAnimation* hand = self.Get()) hand->StartCycle(p);
                         })
            ->SetId(Engine::TweenId(this));
    }
    // Set even while the delayed start is still pending.
    isAnimationStarted = true;
}

void TutorialAnimation::StartCycle(Engine::Vector2 p) {
    Engine::RectTransform* rect = HandRect();
    // Returning here also ends the repetition, because the next cycle is scheduled only by the
    // sequence built below.
    if (!tutorialImage || !rect) return;
    tutorialImage->SetColor(color);
    SetHandVisible(true);

    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    Engine::Image& hand = *tutorialImage;
    auto sequence = tweens.CreateSequence();
    // Press.
    sequence->Append(tweens.Scale(*rect, downScale, downScaleAnimationInfo.duration)
                         ->SetAnimation(downScaleAnimationInfo));
    // Join runs the fade alongside the press, where Append would make it wait for the press to
    // finish.
    sequence->Join(Engine::UiTweens::Fade(tweens, hand, 1.0f, FadeSeconds));
    // Left and back, a pause, right and back.
    const auto swipe = [&](float x) -> Engine::Tween& {
        return Engine::UiTweens::AnchorPosX(tweens, *rect, x, distanceAnimationInfo.duration)
            ->SetAnimation(distanceAnimationInfo);
    };
    // With p.x at 0 and a distance of 30, the targets are -30, 0, then after the pause 30 and 0.
    // They are absolute positions, so cycles do not drift.
    sequence->Append(swipe(p.x - xAnimationDistance));
    sequence->Append(swipe(p.x));
    sequence->AppendInterval(centerInterval);
    sequence->Append(swipe(p.x + xAnimationDistance));
    sequence->Append(swipe(p.x));
    // Release.
    sequence->Append(tweens.Scale(*rect, endScale, endScaleAnimationInfo.duration)
                         ->SetAnimation(endScaleAnimationInfo));
    sequence->Join(Engine::UiTweens::Fade(tweens, hand, 0.0f, FadeSeconds));
    Engine::Handle<TutorialAnimation> self = this;
    // Captures a handle and p by value because it runs long after this method returns, possibly
    // when the component is gone.
    sequence->AppendCallback([self, p] {
        TutorialAnimation* owner = self.Get();
        if (!owner) return;
        owner->SetHandVisible(false);
        if (Engine::RectTransform* handRect = owner->HandRect()) {
            handRect->SetAnchoredPosition(p);
            // Reset to 1 whatever endScale is, so every cycle starts from the same size.
            handRect->SetLocalScale(Engine::Vector3(1.0f));
        }
        owner->GetRuntime()
            .GetModule<Engine::TweenManager>()
            .DelayedCall(owner->delayBetweenAnimations,
                         [self, p] {
                             if (TutorialAnimation* again = self.Get()) again->StartCycle(p);
                         })
            ->SetId(Engine::TweenId(owner));
    });
    sequence->SetId(Engine::TweenId(this)).SetTarget(*this);
}

}  // namespace Bowling
