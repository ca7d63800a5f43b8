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

class CoinsCountView;
class CoinsUiSpawner;
class LevelController;
class PlayerProgressContainer;

/// The overlay of a won level: its number and reward, and a next-level button that flies the
/// reward coins into the counter and, a moment later, moves on to the next level.
class EndScreen : public BaseScreen {
  public:
    /// Seconds from the press of next level to the move on, whatever the coins are doing.
    static constexpr float AdStepDelay = 3.0f;

    Engine::Handle<Engine::Button> nextLevelButton;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<CoinsCountView> coinsCountView;
    Engine::Handle<CoinsUiSpawner> coinsUiSpawner;
    Engine::Handle<Engine::Text> rewardCoinsCount;
    int rewardCoins = 20;

    static void DescribeFields(auto& fields) {
        BaseScreen::DescribeFields(fields);
        fields.Field("nextLevelButton", &EndScreen::nextLevelButton);
        fields.Field("levelText", &EndScreen::levelText);
        fields.Field("coinsCountView", &EndScreen::coinsCountView);
        fields.Field("coinsUiSpawner", &EndScreen::coinsUiSpawner);
        fields.Field("rewardCoinsCount", &EndScreen::rewardCoinsCount);
        fields.Field("rewardCoins", &EndScreen::rewardCoins);
    }

    /// Injection: the level flow, the progress record and the ads' pacing.
    void Construct(LevelController& controller, PlayerProgressContainer& container,
                   Integration::Ads::WatchAdsController& ads);

    /// Wires the next-level button and shows the reward.
    void Awake() override;
    /// Enables the next-level button, shows the won level's number and the reward.
    void Show() override;
    /// The next-level press: pays the reward coins one by one, then after `AdStepDelay` seconds
    /// moves on, behind an interstitial when one may be shown.
    virtual void NextLevel();

  private:
    void OnCoinArrived(int count);
    void RunAdStep();

    LevelController* levelController = nullptr;
    PlayerProgressContainer* playerProgressContainer = nullptr;
    Integration::Ads::WatchAdsController* adsController = nullptr;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Bowling
