/*
 * Each update either sends one queued pointer sample or looks at the screen, so a tap finishes
 * before anything new is decided. A test ad takes precedence over the end and dead overlays. All
 * of them share seenFrames_, which counts the updates in which the wanted button was pressable and
 * restarts when it is not. Level state events settle a pending revive and clear the per-attempt
 * flags.
 */
#include "game/autoplay/AutoplayScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelController.h"
#include "game/ui/screens/EndScreen.h"
#include "game/ui/screens/RestartScreen.h"
#include "game/ui/screens/UIManager.h"
#include "sdk/ads/TestAdOverlay.h"

namespace Bowling {

namespace {

/// True when a finger could press `button` now.
bool Pressable(const Engine::Handle<Engine::Button>& button) {
    return button && button->GetGameObject().IsActiveInHierarchy() && button->IsInteractable();
}

}  // namespace

void AutoplayScreens::Awake() {
    levelState_ = LevelController::OnLevelStateChanged.Subscribe(
        [this](LevelState state) { OnLevelState(state); });
}

// The handler captures this, so the subscription must not outlive the component.
void AutoplayScreens::OnDestroy() { levelState_ = {}; }

bool AutoplayScreens::FindController() {
    if (!controller_) controller_ = GetScene().FindObjectOfType<LevelController>();
    return static_cast<bool>(controller_);
}

void AutoplayScreens::OnLevelState(LevelState state) {
    // Reborn counts as success only while a revive tapped here is pending; other rebirths are not
    // reported.
    if (state == LevelState::Reborn && waiting_ == Waiting::Revive) FinishRevive(true);
    // A new attempt (next level or restart) may revive again.
    if (state == LevelState::Spawn) {
        revivedThisAttempt_ = false;
        waiting_ = Waiting::Nothing;
    }
}

void AutoplayScreens::FinishRevive(bool revived) {
    waiting_ = Waiting::Nothing;
    // Level 0 is reported when the scene has no controller.
    const int level = FindController() ? controller_->LastCompletedLevel() : 0;
    OnReviveDone.Invoke(level, revived);
}

void AutoplayScreens::Update() {
    if (!queued_.empty()) {
        // The sample is erased below even when there is no input module, so the queue cannot
        // stall.
        if (auto* input = GetRuntime().FindModule<Engine::InputSystem>()) input->Enqueue(queued_.front());
        queued_.erase(queued_.begin());
        return;
    }
    Look();
}

bool AutoplayScreens::WatchAd() {
    auto* ad = GetRuntime().GetPersistentScene().FindObjectOfType<Sdk::TestAdOverlay>();
    if (!ad) return false;
    const std::string countdown = ad->GetCountdownText();
    const bool over = countdown == "Reward earned" || countdown == "Ad over" ||
                      ad->GetFormat() == Sdk::TestAdOverlay::Format::AdvertiserPage;
    Engine::Button* close = ad->GetCloseButton();
    if (!over || !close || !Pressable(close)) {
        seenFrames_ = 0;
        // True while the ad still plays keeps Look away from the overlay behind it.
        return true;
    }
    if (++seenFrames_ >= readFrames) {
        seenFrames_ = 0;
        Tap(*close);
    }
    return true;
}

void AutoplayScreens::Look() {
    if (WatchAd()) return;
    UIManager* manager = UIManager::Instance.Get();
    BaseScreen* screen = manager ? manager->CurrentScreen() : nullptr;
    if (!screen || !screen->GetGameObject().IsActiveInHierarchy()) {
        seenFrames_ = 0;
        return;
    }
    if (auto* end = dynamic_cast<EndScreen*>(screen)) {
        if (!Pressable(end->nextLevelButton)) {
            seenFrames_ = 0;
            return;
        }
        // With readFrames at 45, the first 44 pressable looks return here and the 45th goes on.
        if (++seenFrames_ < readFrames) return;
        seenFrames_ = 0;
        // The count is already back at zero, so after a refusal goOn is asked again only after
        // another full reading time.
        if (goOn && !goOn()) return;
        Tap(*end->nextLevelButton);
        return;
    }
    if (dynamic_cast<RestartScreen*>(screen)) {
        LookAtDead();
        return;
    }
    seenFrames_ = 0;
}

void AutoplayScreens::LookAtDead() {
    // The reference cast throws on any other screen; Look has just checked the type.
    auto& dead = *dynamic_cast<RestartScreen*>(UIManager::Instance->CurrentScreen());
    // A revive that came back with the buttons usable again did not work.
    if (waiting_ == Waiting::Revive) {
        if (!Pressable(dead.continueByAdsButton)) return;
        // Execution continues with revivedThisAttempt_ still true, so canRevive is false and
        // restart is the remaining choice.
        FinishRevive(false);
    }
    const bool canRevive =
        reviveWhenOffered && !revivedThisAttempt_ && Pressable(dead.continueByAdsButton);
    if (!canRevive && !Pressable(dead.restartButton)) {
        seenFrames_ = 0;
        return;
    }
    if (++seenFrames_ < readFrames) return;
    seenFrames_ = 0;
    if (canRevive) {
        // A revive continues the same attempt, so goOn is not asked.
        revivedThisAttempt_ = true;
        waiting_ = Waiting::Revive;
        Tap(*dead.continueByAdsButton);
        return;
    }
    if (goOn && !goOn()) return;
    Tap(*dead.restartButton);
}

void AutoplayScreens::Tap(Engine::Button& button) {
    using Phase = Engine::PointerSample::Phase;
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&button.GetTransform());
    // Without a rectangle there is no point to press, so nothing is queued or counted.
    if (!rect) return;
    const Engine::Vector2 at = rect->GetWorldRect().Center();
    queued_.push_back({0, Phase::Down, at});
    queued_.push_back({0, Phase::Up, at});
    pressed_ = &button;
    ++presses_;
}

}  // namespace Bowling
