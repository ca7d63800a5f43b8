#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/ui/screens/BaseScreen.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Integration::Ads {
class WatchAdsController;
}

namespace Bowling {

class LevelController;
class TimerCircle;

/// The overlay of a lost level: how far the player got, a revive for a rewarded video with a
/// countdown that restarts the level when it runs out, and a restart button.
class RestartScreen : public BaseScreen {
  public:
    /// Seconds before the restart button comes back while a revive is offered.
    static constexpr float RestartButtonDelay = 1.6f;

    Engine::Handle<Engine::Button> restartButton;
    Engine::Handle<Engine::Button> progressBarButton;
    Engine::Handle<Engine::Button> continueByAdsButton;
    Engine::Handle<Engine::Text> percentText;
    Engine::Handle<TimerCircle> timerCircle;
    /// Seconds of the revive countdown.
    int waitTimer = 5;

    static void DescribeFields(auto& fields) {
        BaseScreen::DescribeFields(fields);
        fields.Field("restartButton", &RestartScreen::restartButton);
        fields.Field("progressBarButton", &RestartScreen::progressBarButton);
        fields.Field("continueByAdsButton", &RestartScreen::continueByAdsButton);
        fields.Field("percentText", &RestartScreen::percentText);
        fields.Field("timerCircle", &RestartScreen::timerCircle);
        fields.Field("waitTimer", &RestartScreen::waitTimer);
    }

    /// Injection: the level flow and the ads' pacing.
    void Construct(LevelController& controller, Integration::Ads::WatchAdsController& ads);

    /// Wires the restart and the two revive buttons.
    void Awake() override;
    /// Shows the percent and either the revive offer with its countdown or only the restart.
    void Show() override;
    /// Hides the overlay, disables its buttons and stops its timers.
    void Hide(std::function<void()> onComplete = {}) override;

    /// The revive: a rewarded video with the game clock stopped; success continues the level.
    void WatchRewarded();
    /// Rebuilds the level (the restart button and the countdown's end), behind an interstitial
    /// when one may be shown.
    void Restart();

  private:
    /// Whether a rewarded video can be offered now.
    bool IsRewardedAvailable() const;
    void SetAdButtonsInteractable(bool interactable);

    LevelController* levelController = nullptr;
    Integration::Ads::WatchAdsController* adsService = nullptr;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Bowling
