/*
 * Runs the overlay of a lost level, which offers a restart and, when a rewarded video is ready, a
 * revive. Show picks the layout; with a video ready it starts a countdown and brings the restart
 * button back after a delay. The countdown's end and the restart button both lead to Restart,
 * while the two revive buttons lead to WatchRewarded, whose callback either continues the level or
 * gives the buttons back. The delayed call carries this overlay as its id and the note's tweens
 * carry their canvas group, so each can be killed without the other.
 */
#include "game/ui/screens/RestartScreen.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/level/LevelController.h"
#include "game/ui/hud/TimerCircle.h"
#include "game/ui/screens/InterstitialStep.h"
#include "integration/ads/AdsService.h"
#include "integration/ads/WatchAdsController.h"

namespace Bowling {

void RestartScreen::Construct(LevelController& controller,
                              Integration::Ads::WatchAdsController& pacing,
                              Integration::Ads::AdsService& service) {
    levelController = &controller;
    // The member names cross over: adsService holds the pacing controller, which is asked for
    // availability and shows the videos, while ads is the service itself, used here to hear of
    // failed shows.
    adsService = &pacing;
    ads = &service;
}

void RestartScreen::Awake() {
    if (restartButton) {
        subscriptions_.push_back(restartButton->onClick.Subscribe([this] { Restart(); }));
    }
    for (const auto& button : {continueByAdsButton, progressBarButton}) {
        if (button)
            subscriptions_.push_back(button->onClick.Subscribe([this] { WatchRewarded(); }));
    }
}

bool RestartScreen::IsRewardedAvailable() const {
    return adsService && adsService->IsRewardedAwailable();
}

void RestartScreen::SetAdButtonsInteractable(bool interactable) {
    for (const auto& button : {continueByAdsButton, progressBarButton}) {
        if (button) button->SetInteractable(interactable);
    }
}

void RestartScreen::ShowNoVideoToast() {
    if (!noVideoToast) return;
    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    Engine::CanvasGroup& toast = *noVideoToast;
    // Ends a note still running from an earlier press, so that two sequences do not drive the same
    // alpha.
    tweens.Kill(Engine::TweenId(&toast));
    auto fadeIn = Engine::UiTweens::Fade(tweens, toast, 1.0f, ToastFadeSeconds);
    auto fadeOut = Engine::UiTweens::Fade(tweens, toast, 0.0f, ToastFadeSeconds);
    // Fading in for 0.25 seconds, holding for 1.8 and fading out for 0.25 makes 2.3 seconds in
    // all.
    tweens.CreateSequence()
        ->Append(fadeIn)
        .AppendInterval(ToastHoldSeconds)
        .Append(fadeOut)
        .SetId(Engine::TweenId(&toast))
        .SetTarget(toast);
}

void RestartScreen::HideNoVideoToast() {
    if (!noVideoToast) return;
    // The kill comes before the alpha is cleared, since a sequence left running would write the
    // alpha again.
    if (auto* tweens = GetRuntime().FindModule<Engine::TweenManager>()) {
        tweens->Kill(Engine::TweenId(noVideoToast.Get()));
    }
    noVideoToast->alpha = 0.0f;
}

void RestartScreen::Show() {
    BaseScreen::Show();
    HideNoVideoToast();
    if (percentText && levelController) {
        percentText->SetText(std::to_string(levelController->ProgressPercent()) + "%");
    }
    // With no video to offer, no countdown starts either, so the level waits for the player's
    // press.
    if (!IsRewardedAvailable()) {
        if (continueByAdsButton) continueByAdsButton->GetGameObject().SetActive(false);
        if (progressBarButton) progressBarButton->GetGameObject().SetActive(false);
        if (timerCircle) timerCircle->GetGameObject().SetActive(false);
        if (restartButton) {
            // Hide and Restart both leave this button disabled, so showing it again is not enough.
            restartButton->SetInteractable(true);
            restartButton->GetGameObject().SetActive(true);
        }
        return;
    }
    if (continueByAdsButton) continueByAdsButton->GetGameObject().SetActive(true);
    if (progressBarButton) progressBarButton->GetGameObject().SetActive(true);
    // Activated before StartTimer, because a countdown started on an inactive circle would run
    // unseen.
    if (timerCircle) timerCircle->GetGameObject().SetActive(true);
    SetAdButtonsInteractable(true);
    if (timerCircle) {
        timerCircle->StartTimer(static_cast<float>(waitTimer), [this] { Restart(); });
    }
    // With the default waitTimer of 5, the button returns after 1.6 seconds, about 3.4 before the
    // countdown restarts the level by itself.
    if (restartButton) {
        restartButton->GetGameObject().SetActive(false);
        Engine::Handle<Engine::Button> button = restartButton;
        // The id is what lets KillOwnTweens cancel this call when the overlay hides.
        GetRuntime()
            .GetModule<Engine::TweenManager>()
            .DelayedCall(RestartButtonDelay,
                         [button] {
                             if (!button) return;
                             button->SetInteractable(true);
                             button->GetGameObject().SetActive(true);
                         })
            ->SetId(Engine::TweenId(this))
            .SetTarget(*this);
    }
}

void RestartScreen::Hide(std::function<void()> onComplete) {
    // A given onComplete runs inside this call, before the steps below, so a tween it starts under
    // this overlay's id is killed by them.
    BaseScreen::Hide(std::move(onComplete));
    if (restartButton) restartButton->SetInteractable(false);
    SetAdButtonsInteractable(false);
    // Otherwise a restart button still waiting for its delay would be enabled again after the
    // overlay has closed.
    KillOwnTweens();
    HideNoVideoToast();
}

void RestartScreen::WatchRewarded() {
    // Disabled before anything else, so a second press cannot ask for another video while this one
    // is starting.
    SetAdButtonsInteractable(false);
    if (!adsService) return;
    if (!IsRewardedAvailable()) {
        // The video offered when the overlay opened has gone meanwhile.
        SetAdButtonsInteractable(true);
        ShowNoVideoToast();
        return;
    }
    // The game clock stands still while the video plays, and the countdown with it.
    Engine::Time& time = GetRuntime().GetTime();
    time.SetTimeScale(0.0f);
    // The overlay may be destroyed before the video ends, so the callback holds a handle to check,
    // and a separate controller pointer that lets a revive go ahead without the overlay.
    Engine::Handle<RestartScreen> self = this;
    LevelController* controller = levelController;
    // A video the player closed early earns nothing but needs no note; one that never showed
    // does. Only the service knows which, so the failure is caught while this show lasts.
    auto showFailed = std::make_shared<bool>(false);
    // The flag is shared because both callbacks need the same bool, not a copy each; the
    // subscription is shared so that the result callback can end it.
    auto failure = ads ? std::make_shared<Engine::Subscription>(ads->OnRewardedFailed.Subscribe(
                             [showFailed](const std::string&) { *showFailed = true; }))
                       : nullptr;
    adsService->ShowRewardedAwaitable(
        [self, controller, &time, showFailed, failure](bool rewarded) {
            // Comes ahead of both early returns, so game time runs again whatever the result.
            time.SetTimeScale(1.0f);
            if (failure) failure->Reset();
            if (rewarded) {
                if (controller) controller->Continue();
                return;
            }
            RestartScreen* screen = self.Get();
            if (!screen) return;
            // The countdown was only frozen, so it goes on from where it stood: with 2 seconds
            // left at the press, the player has 2 seconds to try again.
            screen->SetAdButtonsInteractable(true);
            if (*showFailed) screen->ShowNoVideoToast();
        });
}

void RestartScreen::Restart() {
    if (!levelController) return;
    // One restart per loss: a second press, or the countdown running out while the
    // interstitial plays, would build the level twice.
    if (restartButton) restartButton->SetInteractable(false);
    SetAdButtonsInteractable(false);
    // Stop calls no callback, so it cannot lead back into Restart.
    if (timerCircle) timerCircle->Stop();
    // Captured in place of this, so the restart does not depend on the overlay outliving the
    // interstitial.
    LevelController* controller = levelController;
    RunAfterInterstitial(adsService, [controller] { controller->Restart(); });
}

}  // namespace Bowling
