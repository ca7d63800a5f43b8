#include <vector>

#include "game/autoplay/AutoplayScreens.h"
#include "tests/game/ui/support/SceneFixture.h"

using Bowling::AutoplayScreens;
using Bowling::LevelState;

namespace {

class AutoplayScreensTest : public GameTests::SceneFixture {
  protected:
    AutoplayScreens& AddHands() {
        Engine::GameObject& object = scene->CreateGameObject("Hands");
        auto& screens = object.AddComponent<AutoplayScreens>();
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
