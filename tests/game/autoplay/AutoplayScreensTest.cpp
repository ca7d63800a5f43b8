/*
 * Puts the automatic screen presser into a loaded game scene and checks which overlay buttons it
 * presses and when. The tests load the scene, add the component through AddHands, then force a Win
 * or Lose state on the controller and run frames. Results are read from the press count, the
 * buttons' own click events and the level states that follow.
 */
#include <string>
#include <vector>

#include "game/autoplay/AutoplayScreens.h"
#include "game/ui/screens/RestartScreen.h"
#include "tests/game/ui/support/SceneFixture.h"

using Bowling::AutoplayScreens;
using Bowling::LevelState;

namespace {

class AutoplayScreensTest : public GameTests::SceneFixture {
  protected:
    AutoplayScreens& AddHands() {
        Engine::GameObject& object = scene->CreateGameObject("Hands");
        auto& screens = object.AddComponent<AutoplayScreens>();
        // Reads the fixture's flag at call time, so a test can change goOn after AddHands and the
        // component sees the new value.
        screens.goOn = [this] { return goOn; };
        return screens;
    }

    bool goOn = true;
};

}  // namespace

TEST_F(AutoplayScreensTest, OnTheEndOverlayItPressesNextLevelOnceItHasReadIt) {
    Load();
    auto& hands = AddHands();
    controller->SetCurrentLevelState(LevelState::Win);
    game->RunFrames(hands.readFrames - 5);
    EXPECT_EQ(hands.PressCount(), 0) << "a moment to read the overlay first";
    RunSeconds(1.0f);
    EXPECT_EQ(hands.PressCount(), 1);
    // Waits well past the first press, so a second press on the same overlay would show in the
    // count below.
    RunSeconds(3.5f);
    EXPECT_EQ(controller->LastCompletedLevel(), 1) << "the press went through the real button";
    EXPECT_EQ(hands.PressCount(), 1);
}

TEST_F(AutoplayScreensTest, OnTheDeadOverlayWithoutARevivePressesRestart) {
    Load();
    auto& hands = AddHands();
    std::vector<LevelState> states;
    auto log = Bowling::LevelController::OnLevelStateChanged.Subscribe(
        [&](LevelState state) { states.push_back(state); });
    int revives = 0;
    auto reviveLog = hands.OnReviveDone.Subscribe([&](int, bool) { ++revives; });
    controller->SetCurrentLevelState(LevelState::Lose);
    RunSeconds(1.5f);
    // Lose comes from the test itself; Run and Spawn are what the pressed restart produces.
    EXPECT_EQ(states, (std::vector{LevelState::Lose, LevelState::Run, LevelState::Spawn}));
    EXPECT_EQ(revives, 0) << "no revive is offered without a rewarded video";
}

TEST_F(AutoplayScreensTest, WhenTheRunIsOverItPressesNothing) {
    Load();
    auto& hands = AddHands();
    goOn = false;
    controller->SetCurrentLevelState(LevelState::Win);
    RunSeconds(5.0f);
    EXPECT_EQ(hands.PressCount(), 0);
    EXPECT_EQ(controller->CurrentLevelState(), LevelState::Win);
}

namespace {

/// The dead overlay with a rewarded video loaded, so that the revive is on offer; the parameter
/// is the hands' `reviveWhenOffered`.
class AutoplayOnOfferedReviveTest : public AutoplayScreensTest,
                                    public testing::WithParamInterface<bool> {};

}  // namespace

TEST_P(AutoplayOnOfferedReviveTest, RevivesOnceOrRestartsPressingNothingElse) {
    const bool revive = GetParam();
    Load(0, "fill");
    RunSeconds(1.0f);  // the test ads load
    auto& hands = AddHands();
    hands.reviveWhenOffered = revive;
    auto& dead = Find<Bowling::RestartScreen>();
    std::vector<std::string> pressed;
    // Listening on the buttons themselves records which one was pressed and in what order, which a
    // bare press count could not tell.
    auto revives =
        dead.continueByAdsButton->onClick.Subscribe([&] { pressed.push_back("revive"); });
    auto restarts = dead.restartButton->onClick.Subscribe([&] { pressed.push_back("restart"); });
    std::vector<LevelState> states;
    auto log = Bowling::LevelController::OnLevelStateChanged.Subscribe(
        [&](LevelState state) { states.push_back(state); });
    controller->SetCurrentLevelState(LevelState::Lose);
    game->RunFrames(1);
    ASSERT_TRUE(dead.continueByAdsButton->IsInteractable()) << "a revive is on offer";

    // A restart reports Run and then Spawn, so the wait is for Spawn, the later of the two.
    const LevelState next = revive ? LevelState::Reborn : LevelState::Spawn;
    // Stops as soon as the awaited state is reported; the cap of 900 frames ends the loop if it
    // does not come.
    for (int frame = 0; frame < 15 * 60 && states.back() != next; ++frame) game->RunFrames(1);
    EXPECT_EQ(states.back(), next);
    EXPECT_EQ(pressed, (std::vector<std::string>{revive ? "revive" : "restart"}));
}

INSTANTIATE_TEST_SUITE_P(ReviveWhenOffered, AutoplayOnOfferedReviveTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& revives) {
                             return revives.param ? "Revives" : "RestartsOnly";
                         });
