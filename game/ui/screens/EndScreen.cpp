/*
 * Runs the end of a won level. `Show` refreshes the texts and arms the button; a press in
 * `NextLevel` starts two independent tracks, the flying coins and a delayed call. Each arrival
 * reported by the spawner goes to `OnCoinArrived`, while the delayed call reaches `RunAdStep` and
 * from there the level controller.
 */
#include "game/ui/screens/EndScreen.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerProgressContainer.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "game/ui/hud/CoinsCountView.h"
#include "game/ui/hud/CoinsUiSpawner.h"
#include "game/ui/screens/InterstitialStep.h"
#include "game/ui/sound/GameSounds.h"
#include "integration/ads/WatchAdsController.h"

namespace Bowling {

void EndScreen::Construct(LevelController& controller, PlayerProgressContainer& container,
                          Integration::Ads::WatchAdsController& ads) {
    levelController = &controller;
    playerProgressContainer = &container;
    adsController = &ads;
}

void EndScreen::Awake() {
    if (nextLevelButton) {
        subscriptions_.push_back(nextLevelButton->onClick.Subscribe([this] { NextLevel(); }));
    }
    if (rewardCoinsCount) rewardCoinsCount->SetText(std::to_string(rewardCoins));
}

void EndScreen::Show() {
    // Undoes the disabling done by `NextLevel`, so the overlay can be used again for a later win.
    if (nextLevelButton) nextLevelButton->SetInteractable(true);
    if (levelText && playerProgressContainer) {
        levelText->SetText("LEVEL " +
                           std::to_string(playerProgressContainer->Progress().CurrentLevelForView()));
    }
    if (rewardCoinsCount) rewardCoinsCount->SetText(std::to_string(rewardCoins));
    BaseScreen::Show();
}

void EndScreen::NextLevel() {
    // A second press would spawn the reward again and schedule a second move to the next level.
    if (nextLevelButton) nextLevelButton->SetInteractable(false);
    if (coinsUiSpawner) {
        // A handle rather than `this`: a coin may land after the screen is gone, and the handle
        // then yields null.
        Engine::Handle<EndScreen> self = this;
        coinsUiSpawner->SpawnCoins(rewardCoins, [self](int count) {
            if (EndScreen* screen = self.Get()) screen->OnCoinArrived(count);
        });
    }
    // The call captures `this`, so it carries the overlay's id and `OnDestroy` can cancel it.
    GetRuntime()
        .GetModule<Engine::TweenManager>()
        .DelayedCall(AdStepDelay, [this] { RunAdStep(); })
        ->SetId(Engine::TweenId(this))
        .SetTarget(*this);
}

void EndScreen::OnCoinArrived(int count) {
    if (coinsCountView) coinsCountView->AddCoins(count);
    TapticBroker::Vibrate(TaptickValue::ImpactLight);
    GameSounds::Play(GetRuntime(), GameSounds::Coin);
}

void EndScreen::RunAdStep() {
    if (!levelController) return;
    // The callback takes the controller alone, so it does not need this screen once the ad ends.
    LevelController* controller = levelController;
    RunAfterInterstitial(adsController, [controller] { controller->NextLevel(); });
}

}  // namespace Bowling
