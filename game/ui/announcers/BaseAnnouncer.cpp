/*
 * Shows a caption for a while and then hides it, keeping its object inactive in between. Show
 * picks a text, activates the object, starts the fade-in and schedules Hide, which fades out and
 * deactivates. Every tween and delayed call carries this object's id, so one kill stops them all,
 * both on hiding and on destruction.
 */
#include "game/ui/announcers/BaseAnnouncer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Bowling {

void BaseAnnouncer::Awake() { GetGameObject().SetActive(false); }

void BaseAnnouncer::OnDestroy() { KillOwnTweens(); }

void BaseAnnouncer::KillOwnTweens() {
    // The module is looked up and tested for null, as this also runs from OnDestroy; Show and Hide
    // use GetModule without a test.
    if (auto* tweens = GetRuntime().FindModule<Engine::TweenManager>()) {
        tweens->Kill(Engine::TweenId(this));
    }
}

void BaseAnnouncer::Clear() {
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    // With no text field or no texts to choose from, the caption keeps its present wording.
    if (!announcerText || announcerTexts.empty()) return;
    auto& random = GetRuntime().GetModule<Engine::Random>();
    // The upper bound has to be exclusive: with three texts, Range(0, 3) must give 0, 1 or 2 to
    // stay inside the list.
    const int index = random.Range(0, static_cast<int>(announcerTexts.size()));
    announcerText->SetText(announcerTexts[static_cast<size_t>(index)]);
}

void BaseAnnouncer::Show() {
    Clear();
    GetGameObject().SetActive(true);
    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    if (canvasGroup) {
        Engine::UiTweens::Fade(tweens, *canvasGroup, 1.0f, fadeAnimationInfo.duration)
            ->SetAnimation(fadeAnimationInfo)
            .SetId(Engine::TweenId(this));
    }
    Engine::Handle<BaseAnnouncer> self = this;
    // The delay runs from the same moment as the fade-in, not after it: a delay of 2 s with a fade
    // of 0.5 s leaves 1.5 s at full opacity.
    tweens
        .DelayedCall(delayForHide,
                     [self] {
                         if (BaseAnnouncer* announcer = self.Get()) announcer->Hide();
                     })
        ->SetId(Engine::TweenId(this));
}

void BaseAnnouncer::Hide() {
    // Stops a fade-in still running, which would otherwise pull the alpha up while the fade-out
    // pulls it down.
    KillOwnTweens();
    Engine::Handle<BaseAnnouncer> self = this;
    // Captures a handle and not this, so a late completion finds null if the caption has been
    // destroyed.
    const auto deactivate = [self] {
        if (BaseAnnouncer* announcer = self.Get()) announcer->GetGameObject().SetActive(false);
    };
    // With no canvas group there is nothing to fade, so the object is switched off at once.
    if (!canvasGroup) {
        deactivate();
        return;
    }
    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    Engine::UiTweens::Fade(tweens, *canvasGroup, 0.0f, fadeAnimationInfo.duration)
        ->SetAnimation(fadeAnimationInfo)
        .SetId(Engine::TweenId(this))
        .OnComplete(deactivate);
}

}  // namespace Bowling
