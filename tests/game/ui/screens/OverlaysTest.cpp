/*
 * Plays the overlays of the loaded game as a player would: a level state or a tap brings a screen
 * up, and the tests read its texts, buttons and the controller's progress. Values such as
 * `testers` and `coins` are set before Load, which builds the game from them. The first group
 * covers the dead, end, menu and debug screens; the second runs the dead overlay against test ads
 * that fill or fail, recording level state changes to prove that a loss leads to exactly one
 * outcome. Several checks also look into the saved "Progress" text.
 */
#include <string>
#include <vector>

#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/threading/MainThreadQueue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "game/ui/hud/CoinsCountView.h"
#include "game/ui/hud/TimerCircle.h"
#include "game/ui/screens/DebugScreen.h"
#include "game/ui/screens/EndScreen.h"
#include "game/ui/screens/MenuScreen.h"
#include "game/ui/screens/RestartScreen.h"
#include "game/ui/screens/SettingButton.h"
#include "sdk/ads/TestAdOverlay.h"
#include "tests/game/ui/support/SceneFixture.h"

using Bowling::LevelState;
using Bowling::ScreenType;

namespace {

class OverlaysTest : public GameTests::SceneFixture {};

// An empty handle counts as not shown, and a button under an inactive parent does too.
bool Shown(const Engine::Handle<Engine::Button>& button) {
    return button && button->GetGameObject().IsActiveInHierarchy();
}

}  // namespace

TEST_F(OverlaysTest, WithoutARewardedVideoTheDeadOverlayOffersOnlyRestartAndNeverRestartsByItself) {
    Load();
    controller->SetCurrentLevelState(LevelState::Lose);
    game->RunFrames(1);
    auto& dead = Find<Bowling::RestartScreen>();
    ASSERT_EQ(Showing(), ScreenType::Dead);
    EXPECT_EQ(dead.percentText->GetText(), "0%");
    EXPECT_FALSE(Shown(dead.continueByAdsButton));
    EXPECT_FALSE(Shown(dead.progressBarButton));
    EXPECT_FALSE(dead.timerCircle->GetGameObject().IsActiveInHierarchy()) << "no countdown";
    EXPECT_TRUE(Shown(dead.restartButton));
    EXPECT_TRUE(dead.restartButton->IsInteractable());
    // Twice the five seconds after which the countdown restarts the level when a video is
    // available.
    RunSeconds(10.0f);
    EXPECT_EQ(controller->CurrentLevelState(), LevelState::Lose) << "no restart by itself";
    EXPECT_EQ(Showing(), ScreenType::Dead);
}

TEST_F(OverlaysTest, HidingTheDeadOverlayDisablesItsButtons) {
    Load();
    controller->SetCurrentLevelState(LevelState::Lose);
    game->RunFrames(1);
    auto& dead = Find<Bowling::RestartScreen>();
    Tap(*dead.restartButton);
    EXPECT_EQ(Showing(), ScreenType::Menu);
    EXPECT_FALSE(dead.restartButton->GetInteractable());
    EXPECT_FALSE(dead.continueByAdsButton->GetInteractable());
}

TEST_F(OverlaysTest, TheEndOverlayNamesTheWonLevelAndItsNextButtonWorksOnce) {
    // Two levels are completed, so the one being played and won is LEVEL 3.
    Load(2);
    controller->SetCurrentLevelState(LevelState::Win);
    game->RunFrames(1);
    auto& end = Find<Bowling::EndScreen>();
    ASSERT_EQ(Showing(), ScreenType::End);
    EXPECT_EQ(end.levelText->GetText(), "LEVEL 3");
    EXPECT_EQ(end.rewardCoinsCount->GetText(), "20");
    Tap(*end.nextLevelButton);
    // The second press falls into the three-second wait, where a repeated move on could be queued.
    Tap(*end.nextLevelButton);
    RunSeconds(2.5f);
    EXPECT_EQ(controller->LastCompletedLevel(), 2) << "the move on waits three seconds";
    RunSeconds(1.0f);
    EXPECT_EQ(controller->LastCompletedLevel(), 3) << "one press, one level";
    EXPECT_EQ(Find<Bowling::CoinsCountView>().Count(), 20);
    // Leaves time for a second move on, which would raise the completed level to 4.
    RunSeconds(5.0f);
    EXPECT_EQ(controller->LastCompletedLevel(), 3);
}

TEST_F(OverlaysTest, TheSettingsRowShowsTheVibrationToggleWhichFlipsTheSavedSwitch) {
    Load();
    auto& menu = Find<Bowling::MenuScreen>();
    ASSERT_EQ(Showing(), ScreenType::Menu);
    auto& vibro = *menu.settingButtons.front();
    EXPECT_FALSE(vibro.GetButton()->GetInteractable()) << "the row starts closed";
    Tap(*menu.settingsButton);
    EXPECT_TRUE(menu.InSettings());
    EXPECT_TRUE(vibro.GetButton()->GetInteractable());
    RunSeconds(0.5f);
    EXPECT_FALSE(menu.settingsInImage->IsEnabled());
    EXPECT_TRUE(menu.settingsOutImage->IsEnabled());

    Tap(*menu.vibroButton);
    // The flag is static and outlives this game, so the second tap below also puts it back for the
    // tests that follow.
    EXPECT_TRUE(Bowling::TapticBroker::TaptickDisabled);
    EXPECT_EQ(menu.vibroImage->spriteName, menu.vibroOnSprite) << "the icon of a disabled switch";
    auto& store = game->GetRuntime().GetModule<Engine::PreferenceStore>();
    EXPECT_NE(store.GetString("Progress").find("\"_vibroDisabled\":1"), std::string::npos);
    Tap(*menu.vibroButton);
    EXPECT_FALSE(Bowling::TapticBroker::TaptickDisabled);
    EXPECT_EQ(menu.vibroImage->spriteName, menu.vibroOffSprite);
    EXPECT_NE(store.GetString("Progress").find("\"_vibroDisabled\":0"), std::string::npos);

    Tap(*menu.settingsButton);
    EXPECT_FALSE(menu.InSettings());
    EXPECT_FALSE(vibro.GetButton()->GetInteractable()) << "the closed row does not react";
}

TEST_F(OverlaysTest, OutsideTestersModeThereIsNoDebugButtonAndThePanelCannotBeOpened) {
    Load();
    auto& debug = Find<Bowling::DebugScreen>();
    EXPECT_FALSE(debug.IsTestersMode());
    EXPECT_FALSE(debug.debugButton->GetGameObject().IsActiveInHierarchy());
    // Both ways in are tried, the hidden button and a direct call to Show, so hiding the button
    // alone would not be enough to pass.
    Tap(*debug.debugButton);
    debug.Show();
    EXPECT_FALSE(debug.debugPanel->IsActiveSelf());
}

TEST_F(OverlaysTest, TheDebugOverlayHidesTheInterfaceAndSkipsLevelsThenCloses) {
    testers = true;
    Load();
    auto& debug = Find<Bowling::DebugScreen>();
    EXPECT_TRUE(debug.debugButton->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(debug.debugPanel->IsActiveSelf());
    Tap(*debug.debugButton);
    ASSERT_TRUE(debug.debugPanel->IsActiveSelf());
    // The label belongs to the button and changes its text in place, so this one pointer serves
    // all the checks below.
    auto* label = debug.hideUiButton->GetGameObject().GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(label->GetText(), "HIDE UI");

    // Hiding the interface leaves the debug panel usable, otherwise the second tap could not bring
    // the menu back.
    Tap(*debug.hideUiButton);
    EXPECT_EQ(label->GetText(), "SHOW UI");
    EXPECT_EQ(Showing(), ScreenType::None);
    EXPECT_FALSE(Find<Bowling::CoinsCountView>().GetGameObject().IsActiveSelf());
    Tap(*debug.hideUiButton);
    EXPECT_EQ(label->GetText(), "HIDE UI");
    EXPECT_EQ(Showing(), ScreenType::Menu);
    EXPECT_TRUE(Find<Bowling::CoinsCountView>().GetGameObject().IsActiveSelf());

    Tap(*debug.closeButton);
    EXPECT_FALSE(debug.debugPanel->IsActiveSelf());
    Tap(*debug.debugButton);
    Tap(*debug.nextLevelButton);
    EXPECT_EQ(controller->LastCompletedLevel(), 1);
    EXPECT_FALSE(debug.debugPanel->IsActiveSelf()) << "the skipped-to level is in view";
}

TEST_F(OverlaysTest, TheShowcaseButtonOpensTheLibraryShowcaseScene) {
    testers = true;
    Load();
    // The showcase reads the application's facts, which the launcher provides.
    Engine::ApplicationSettings settings;
    settings.dataFolder = data.Path();
    settings.headless = true;
    auto& runtime = game->GetRuntime();
    // Added before the taps below, because the showcase scene looks for this module once it opens.
    runtime.AddModule(std::make_unique<Engine::ApplicationInfo>(
        settings, runtime.GetLog(), runtime.GetModule<Engine::MainThreadQueue>(),
        *Engine::CreatePlatform()));
    auto& debug = Find<Bowling::DebugScreen>();
    ASSERT_TRUE(debug.showcaseButton->GetGameObject().IsActiveSelf()) << "the scene exists";
    Tap(*debug.debugButton);
    Tap(*debug.showcaseButton);
    // The scene change is given a few frames to happen before the active scene is read.
    game->RunFrames(3);
    ASSERT_NE(game->GetRuntime().GetActiveScene(), nullptr);
    EXPECT_EQ(game->GetRuntime().GetActiveScene()->GetName(), Bowling::DebugScreen::ShowcaseScene);
}

TEST_F(OverlaysTest, ResetToStartAsksWhatWouldBeLostAndCancelKeepsEverything) {
    testers = true;
    coins = 180;
    // Ten completed levels put the player on level 11, which is the number the question must name.
    Load(10);
    auto& debug = Find<Bowling::DebugScreen>();
    Tap(*debug.debugButton);
    Tap(*debug.resetToStartButton);
    ASSERT_TRUE(debug.confirmPanel->IsActiveInHierarchy()) << "it asks first";
    EXPECT_EQ(debug.confirmText->GetText(), "LEVEL 11 and 180 coins will be lost.");
    Tap(*debug.cancelResetButton);
    game->RunFrames(3);
    EXPECT_FALSE(debug.confirmPanel->IsActiveInHierarchy());
    EXPECT_TRUE(debug.debugPanel->IsActiveSelf()) << "back on the panel";
    // Comparing pointers is enough: a reload would have made a different scene object active.
    EXPECT_EQ(game->GetRuntime().GetActiveScene(), scene) << "no reload";
    EXPECT_EQ(controller->LastCompletedLevel(), 10);
    EXPECT_EQ(Find<Bowling::CoinsCountView>().Count(), 180);
    const std::string stored =
        game->GetRuntime().GetModule<Engine::PreferenceStore>().GetString("Progress");
    EXPECT_NE(stored.find("\"_coinsCount\":180"), std::string::npos) << stored;

    Tap(*debug.closeButton);
    Tap(*debug.debugButton);
    EXPECT_FALSE(debug.confirmPanel->IsActiveInHierarchy())
        << "a closed panel forgets the question";
}

TEST_F(OverlaysTest, ConfirmingTheResetForgetsTheSavedStateAndReloadsTheFirstScene) {
    testers = true;
    // A single coin checks the singular wording; the test above covers the plural.
    coins = 1;
    Load(4);
    auto& debug = Find<Bowling::DebugScreen>();
    Tap(*debug.debugButton);
    Tap(*debug.resetToStartButton);
    EXPECT_EQ(debug.confirmText->GetText(), "LEVEL 5 and 1 coin will be lost.");
    Tap(*debug.confirmResetButton);
    game->RunFrames(3);
    // The reload replaces the scene, so the fixture's pointer is read anew, and `debug` must not
    // be used from here on.
    scene = game->GetRuntime().GetActiveScene();
    auto* fresh = scene->FindObjectOfType<Bowling::LevelController>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->LastCompletedLevel(), 0);
    const std::string stored =
        game->GetRuntime().GetModule<Engine::PreferenceStore>().GetString("Progress");
    // The record exists again with zeros, so the check is for fresh values and not for an absent
    // entry.
    EXPECT_NE(stored.find("\"_currentlevel\":0"), std::string::npos)
        << "a fresh record: " << stored;
    EXPECT_NE(stored.find("\"_coinsCount\":0"), std::string::npos) << stored;
}

namespace {

/// The dead overlay over the test-ad network in `mode`, shown once a rewarded video has loaded.
class DeadOverlayAdsTest : public GameTests::SceneFixture {
  protected:
    // Loads the game, waits for the ads and then loses the level. The log is subscribed before the
    // loss and cleared right after it, so `states` holds only what follows. The returned screen
    // belongs to the scene just loaded and is invalid after the next Load or TearDown.
    Bowling::RestartScreen& Lose(const std::string& mode) {
        Load(0, mode);
        RunSeconds(1.0f);  // the test ads load
        stateLog = Bowling::LevelController::OnLevelStateChanged.Subscribe(
            [this](LevelState state) { states.push_back(state); });
        controller->SetCurrentLevelState(LevelState::Lose);
        states.clear();
        game->RunFrames(1);
        return Find<Bowling::RestartScreen>();
    }
    bool AdShowing() {
        // The ad overlay lives in the persistent scene, so searching the active scene would not
        // find it.
        return game->GetRuntime().GetPersistentScene().FindObjectOfType<Sdk::TestAdOverlay>() !=
               nullptr;
    }
    /// Runs frames until `done` holds, at most `seconds`.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) {
            game->RunFrames(1);
        }
        return done();
    }

    std::vector<LevelState> states;
    Engine::Subscription stateLog;
};

}  // namespace

TEST_F(DeadOverlayAdsTest, WithARewardedVideoItOffersTheReviveAndTheRestartComesBackLater) {
    auto& dead = Lose("fill");
    EXPECT_TRUE(Shown(dead.continueByAdsButton));
    EXPECT_TRUE(Shown(dead.progressBarButton));
    EXPECT_TRUE(dead.timerCircle->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(dead.continueByAdsButton->IsInteractable());
    EXPECT_FALSE(Shown(dead.restartButton)) << "hidden at first";
    // The two waits end at 1.5 s and 1.7 s, on either side of the 1.6 s delay.
    RunSeconds(1.5f);
    EXPECT_FALSE(Shown(dead.restartButton));
    RunSeconds(0.2f);
    EXPECT_TRUE(Shown(dead.restartButton)) << "back after 1.6 s";
    EXPECT_TRUE(dead.restartButton->IsInteractable());
}

TEST_F(DeadOverlayAdsTest, TheCountdownRestartsByItselfExactlyAsTheRestartButtonWould) {
    // Runs the same checks for the countdown and for the button, each on a newly loaded game,
    // since both must take the same path.
    for (const bool pressed : {false, true}) {
        auto& dead = Lose("fill");
        if (pressed) {
            RunSeconds(2.0f);
            Tap(*dead.restartButton);
            Tap(*dead.restartButton);  // a second press changes nothing
        } else {
            // The countdown lasts five seconds: at 4.8 s nothing may have happened, and at 5.1 s
            // it must be over.
            RunSeconds(4.8f);
            EXPECT_TRUE(states.empty()) << "still counting";
            RunSeconds(0.3f);
        }
        EXPECT_TRUE(AdShowing()) << "an interstitial comes first (pressed: " << pressed << ")";
        ASSERT_TRUE(RunUntil([&] { return !states.empty(); }, 10.0f));
        // The wait above ends at the first state change, yet both states are already there, so Run
        // and Spawn come within one frame.
        EXPECT_EQ(states, (std::vector{LevelState::Run, LevelState::Spawn})) << "one restart";
        // Longer than a whole countdown, so one that kept running after the button press would add
        // a second restart here.
        RunSeconds(6.0f);
        EXPECT_EQ(states.size(), 2u) << "and only one (pressed: " << pressed << ")";
        TearDown();
        // The second round needs an empty data folder, or it would start from the first round's
        // save. The game is torn down before its folder goes, and the new folder is built in the
        // same storage, so the fixture's member stays usable and is destroyed normally at the end.
        data.~TempFolder();
        new (&data) EngineTests::TempFolder();
    }
}

TEST_F(DeadOverlayAdsTest, AWatchedReviveStopsTheGameClockThenContinuesTheLevel) {
    auto& dead = Lose("fill");
    Tap(*dead.continueByAdsButton);
    EXPECT_FALSE(dead.continueByAdsButton->IsInteractable());
    EXPECT_FALSE(dead.progressBarButton->IsInteractable());
    EXPECT_FLOAT_EQ(game->GetRuntime().GetTime().TimeScale(), 0.0f);
    // These seconds pass in frames only. The countdown had already dropped just below 5, which
    // shows as 4, and with a running clock it would be almost over by now.
    RunSeconds(4.0f);
    EXPECT_EQ(dead.timerCircle->_text->GetText(), "4") << "the countdown stands still meanwhile";
    ASSERT_TRUE(RunUntil([&] { return !states.empty(); }, 10.0f));
    // Reborn alone, without Run or Spawn, is what separates a revive from a restart.
    EXPECT_EQ(states, (std::vector{LevelState::Reborn}));
    EXPECT_FLOAT_EQ(game->GetRuntime().GetTime().TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(dead.noVideoToast->GetAlpha(), 0.0f) << "a watched video needs no note";
    EXPECT_EQ(Showing(), ScreenType::Menu);
}

TEST_F(DeadOverlayAdsTest, AFailedReviveRestoresTheClockAndTheButtonsAndTheCountdownGoesOn) {
    auto& dead = Lose("fail");
    ASSERT_TRUE(dead.continueByAdsButton->IsInteractable()) << "failing shows still load";
    EXPECT_FLOAT_EQ(dead.noVideoToast->GetAlpha(), 0.0f);
    Tap(*dead.continueByAdsButton);
    // The revive button becoming usable again is the sign that the failed show has ended.
    ASSERT_TRUE(RunUntil([&] { return dead.continueByAdsButton->IsInteractable(); }, 10.0f));
    EXPECT_TRUE(dead.progressBarButton->IsInteractable());
    EXPECT_FLOAT_EQ(game->GetRuntime().GetTime().TimeScale(), 1.0f);
    EXPECT_TRUE(states.empty()) << "no revive";
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(dead.noVideoToast->GetAlpha(), 1.0f) << "the player is told";
    const auto* note = dead.noVideoToast->GetGameObject().GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(note->GetText(), "No video right now");
    // Together with the wait above this is 2.5 s after the failure, by when the note must have
    // faded fully.
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(dead.noVideoToast->GetAlpha(), 0.0f) << "and the note goes";
    // The other revive button is used this time, so both are shown to start a video.
    Tap(*dead.progressBarButton);
    EXPECT_FALSE(dead.progressBarButton->IsInteractable()) << "the button answers again";
    // The exact comparison relies on the fade settling at precisely 1.
    ASSERT_TRUE(RunUntil([&] { return dead.noVideoToast->GetAlpha() == 1.0f; }, 2.0f));
    // Leaves room for the rest of the countdown, which stood still during both shows, and for what
    // comes before the restart.
    ASSERT_TRUE(RunUntil([&] { return !states.empty(); }, 12.0f)) << "the countdown ran out";
    EXPECT_EQ(states.back(), LevelState::Spawn);
}
