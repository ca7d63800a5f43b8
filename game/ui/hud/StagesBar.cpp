/*
 * Builds a row of stage dots for the current level and slides the whole bar between its resting
 * height and a hidden one. Awake records the resting height and hides the bar; Show rebuilds the
 * dots, places the markers around them, slides in and then replays the progress already made.
 * Cleared stages arrive through a static event of the level controller and go through the same
 * fill code as that replay. Both slides share one tween id, so starting either cancels the other.
 */
#include "game/ui/hud/StagesBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/level/LevelController.h"
#include "game/ui/hud/BaseStageImage.h"

namespace Bowling {

void StagesBar::Construct(LevelController& controller) { levelController = &controller; }

void StagesBar::Awake() {
    stageCompleted_ = LevelController::OnStageCompleted.Subscribe(
        [this](int stageIndex) { OnStageCompleted(stageIndex); });
    existedStages.clear();
    // Has to be read before the hide below moves the bar, since this is the height Show returns
    // to.
    if (animaionTransform) beginYPosition = animaionTransform->GetAnchoredPosition().y;
    Hide(true);
}

void StagesBar::OnDestroy() {
    stageCompleted_ = {};
    KillOwnTweens();
}

void StagesBar::KillOwnTweens() {
    if (auto* tweens = GetRuntime().FindModule<Engine::TweenManager>()) {
        tweens->Kill(Engine::TweenId(this));
    }
}

void StagesBar::SetPartsActive(bool active) {
    GetGameObject().SetActive(active);
    if (stagesTransform) stagesTransform->GetGameObject().SetActive(active);
}

void StagesBar::Hide(bool isImmediately) {
    isHided = true;
    KillOwnTweens();
    if (!animaionTransform) {
        SetPartsActive(false);
        return;
    }
    if (!beginYPosition) beginYPosition = animaionTransform->GetAnchoredPosition().y;
    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    Engine::Handle<StagesBar> self = this;
    // The target is measured from the resting height, not from where the bar is now, so repeated
    // hides don't push it further: resting at -50 with an offset of 300, it goes to 250 each time.
    auto slide = Engine::UiTweens::AnchorPosY(tweens, *animaionTransform,
                                               *beginYPosition + yOffset, showAnimationInfo.duration);
    slide->SetAnimation(showAnimationInfo)
        .SetId(Engine::TweenId(this))
        .OnComplete([self] {
            // The handle is resolved when the slide ends, so a bar that is gone by then is left
            // alone.
            if (StagesBar* bar = self.Get()) bar->SetPartsActive(false);
        });
    // The immediate hide uses the same tween, which keeps the end position and the deactivation in
    // one place.
    if (isImmediately) slide->Kill(true);
}

void StagesBar::RebuildStages() {
    for (auto& dot : existedStages) {
        if (!dot) continue;
        // Takes the old dot out of view without depending on when the destruction takes effect.
        dot->GetGameObject().SetActive(false);
        dot->GetGameObject().Destroy();
    }
    existedStages.clear();
    if (!stageCircle || !stagesTransform || !levelController) return;
    auto& resources = GetRuntime().GetModule<Engine::Resources>();
    const size_t count = levelController->CurrentStages().size();
    for (size_t i = 0; i < count; ++i) {
        Engine::GameObject& copy = resources.Instantiate(
            stageCircle->GetGameObject(), Engine::InstantiateOptions{&*stagesTransform});
        copy.SetName("Stage " + std::to_string(i));
        copy.SetActive(true);
        auto* dot = copy.GetComponent<BaseStageImage>();
        if (!dot) continue;
        dot->Reset();
        existedStages.emplace_back(dot);
    }
    if (!existedStages.empty() && existedStages.front()) existedStages.front()->HalfFill();
}

void StagesBar::PlaceBorderElements() {
    if (!stageCircle) return;
    const auto* circle = dynamic_cast<const Engine::RectTransform*>(&stageCircle->GetTransform());
    const float w = circle ? circle->GetRect().width : 0.0f;
    const float n = static_cast<float>(existedStages.size());
    // Needs the dots rebuilt first, as it counts them. Four dots 40 wide with gaps of 20 span 20 x
    // 3 + 40 x 4 = 220, so with a border distance of 30 the markers sit at -140 and 140.
    const float total = distanceBetweenStages * (n - 1.0f) + w * n;
    if (beginStage) {
        beginStage->SetAnchoredPosition(
            {-total / 2.0f - distanceForBorderElements, beginStage->GetAnchoredPosition().y});
    }
    if (endStage) {
        endStage->SetAnchoredPosition(
            {total / 2.0f + distanceForBorderElements, endStage->GetAnchoredPosition().y});
    }
}

void StagesBar::Show() {
    RebuildStages();
    PlaceBorderElements();
    if (levelController) {
        const int level = levelController->LastCompletedLevel();
        if (currentLevelText) currentLevelText->SetText(std::to_string(level + 1));
        if (nextLevelText) nextLevelText->SetText(std::to_string(level + 2));
    }
    SetPartsActive(true);
    isHided = false;
    // Stops a hide that is still sliding, which would otherwise work against the slide in.
    KillOwnTweens();
    if (animaionTransform && beginYPosition) {
        auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
        Engine::UiTweens::AnchorPosY(tweens, *animaionTransform, *beginYPosition,
                                     showAnimationInfo.duration)
            ->SetAnimation(showAnimationInfo)
            .SetId(Engine::TweenId(this));
    }
    // The new dots know nothing of earlier stages, so the progress is replayed: stage number 2
    // passes 1, which fills dots 0 and 1 and half fills dot 2. Stage number 0 passes -1 and just
    // half fills dot 0.
    if (levelController) OnStageCompleted(levelController->CurrentStageNumber() - 1);
}

void StagesBar::OnStageCompleted(int stageIndex) {
    // Signed on purpose: compared with an unsigned size, an index of -1 would turn into a huge
    // number and return early.
    const int count = static_cast<int>(existedStages.size());
    if (stageIndex >= count) return;
    // Fills from the first dot each time, so one call brings the row up to date even if earlier
    // stages were not reported.
    for (int i = 0; i <= stageIndex; ++i) {
        if (existedStages[i]) existedStages[i]->Fill();
    }
    // After the last stage there is no next dot to mark as in play.
    if (stageIndex + 1 < count && existedStages[stageIndex + 1]) {
        existedStages[stageIndex + 1]->HalfFill();
    }
}

}  // namespace Bowling
