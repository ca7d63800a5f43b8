#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/ui/screens/BaseScreen.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Integration::Ads {
class AdsService;
class WatchAdsController;
}  // namespace Integration::Ads

namespace Bowling {

class LevelController;
class TimerCircle;

/// The overlay of a lost level: how far the player got, a revive for a rewarded video with a
/// countdown that restarts the level when it runs out, and a restart button.
class RestartScreen : public BaseScreen {
  public:
    /// Seconds before the restart button comes back while a revive is offered.
    static constexpr float RestartButtonDelay = 1.6f;
    /// Seconds the no-video note stays fully shown, and its fades in and out.
    static constexpr float ToastHoldSeconds = 1.8f;
    static constexpr float ToastFadeSeconds = 0.25f;

    Engine::Handle<Engine::Button> restartButton;
    Engine::Handle<Engine::Button> progressBarButton;
    Engine::Handle<Engine::Button> continueByAdsButton;
    Engine::Handle<Engine::Text> percentText;
    Engine::Handle<TimerCircle> timerCircle;
    /// The short note that no video could be shown.
    Engine::Handle<Engine::CanvasGroup> noVideoToast;
    /// Seconds of the revive countdown.
    int waitTimer = 5;

    static void DescribeFields(auto& fields) {
        BaseScreen::DescribeFields(fields);
        fields.Field("restartButton", &RestartScreen::restartButton);
        fields.Field("progressBarButton", &RestartScreen::progressBarButton);
        fields.Field("continueByAdsButton", &RestartScreen::continueByAdsButton);
        fields.Field("percentText", &RestartScreen::percentText);
        fields.Field("timerCircle", &RestartScreen::timerCircle);
        fields.Field("noVideoToast", &RestartScreen::noVideoToast);
        fields.Field("waitTimer", &RestartScreen::waitTimer);
    }

    /// Injection: the level flow, the ads' pacing and the ads service (whose failures the
    /// player is told about).
    void Construct(LevelController& controller, Integration::Ads::WatchAdsController& ads,
                   Integration::Ads::AdsService& service);

    /// Wires the restart and the two revive buttons.
    void Awake() override;
    /// Shows the percent and either the revive offer with its countdown or only the restart.
    void Show() override;
    /// Hides the overlay, disables its buttons and stops its timers.
    void Hide(std::function<void()> onComplete = {}) override;

    /// The revive: a rewarded video with the game clock stopped; success continues the level.
    /// When none is ready or its show fails, the no-video note tells the player so.
    void WatchRewarded();
    /// Rebuilds the level (the restart button and the countdown's end), behind an interstitial
    /// when one may be shown.
    void Restart();

  private:
    /// Whether a rewarded video can be offered now.
    bool IsRewardedAvailable() const;
    void SetAdButtonsInteractable(bool interactable);
    /// Fades the no-video note in, holds it and fades it out.
    void ShowNoVideoToast();
    void HideNoVideoToast();

    LevelController* levelController = nullptr;
    Integration::Ads::WatchAdsController* adsService = nullptr;
    Integration::Ads::AdsService* ads = nullptr;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Bowling
