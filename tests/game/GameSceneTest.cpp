/*
 * Plays the real game scene without a window and follows a level from loading to a win or a loss.
 * The fixture loads the scene, records the level state changes and finds the level controller.
 * Tests then act as a player would, with finger drags and button taps fed through the input
 * system, and run frames until the game has reacted. They check the level state, the overlay on
 * screen and the coin count. Several values are static in the game code, so the fixture builds a
 * new game for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameServices.h"
#include "app/HeadlessGame.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelController.h"
#include "game/level/Stage.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/scenery/CloudsController.h"
#include "game/throwing/BezieControll.h"
#include "game/throwing/PlayerAnimation.h"
#include "game/throwing/ProjectilePhysics.h"
#include "game/ui/hud/CoinsCountView.h"
#include "game/ui/screens/EndScreen.h"
#include "game/ui/screens/RestartScreen.h"
#include "game/ui/screens/UIManager.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/game/ui/support/SceneFixture.h"

using Bowling::LevelController;
using Bowling::LevelState;

namespace {

/// The shipped game scene over the shipped assets, headless, on a fresh data folder.
class GameSceneTest : public testing::Test {
  protected:
    void SetUp() override {
        // No ad fills: these tests follow the level, not the ads between levels.
        Larkspindle::GameServiceOptions services;
        services.ads = "nofill";
        game = std::make_unique<Larkspindle::HeadlessGame>(LARKSPINDLE_ASSETS_DIR, data.Path(), 3,
                                                           services);
        // Subscribed before the scene loads, because the first changes happen during loading and
        // the first test expects to see them.
        stateLog = LevelController::OnLevelStateChanged.Subscribe(
            [this](LevelState state) { states.push_back(state); });
        game->LoadScene("Game");
        // Lets the scene start up and settle before a test sends input.
        game->RunFrames(30);
        scene = game->GetRuntime().GetActiveScene();
        // May be null when the scene has no controller; the first test asserts that it is there.
        controller = scene->FindObjectOfType<LevelController>();
    }
    // Ends the game while the data folder and the list of states still exist. The scene and
    // controller pointers are invalid from here on.
    void TearDown() override { game.reset(); }

    /// A finger drag from `from` to `to` in screen pixels over a few frames, then release.
    /// The straight throw down the middle of the lane.
    void ThrowStraight() {
        // Taken from the actual screen size, so the drag stays centred at any resolution. It
        // covers a tenth of the screen's height.
        const auto& screen = game->GetRuntime().GetScreen();
        const float x = screen.width / 2.0f;
        Drag({x, screen.height * 0.2f}, {x, screen.height * 0.3f});
    }

    void Tap(const Engine::Button& button) { GameTests::TapButton(*game, button); }

    // Each sample gets a frame of its own, so the game sees a movement spread over time: one frame
    // for the press, eight for the moves and one for the release.
    void Drag(Engine::Vector2 from, Engine::Vector2 to) {
        auto& input = game->GetRuntime().GetModule<Engine::InputSystem>();
        input.Enqueue({0, Engine::PointerSample::Phase::Down, from});
        game->RunFrames(1);
        for (int step = 1; step <= 8; ++step) {
            // Runs from 1/8 to 1, so step 4 is halfway and the last move ends exactly on the
            // target. The release then adds no further movement.
            const float t = static_cast<float>(step) / 8.0f;
            input.Enqueue({0, Engine::PointerSample::Phase::Move, from + (to - from) * t});
            game->RunFrames(1);
        }
        input.Enqueue({0, Engine::PointerSample::Phase::Up, to});
        game->RunFrames(1);
    }

    EngineTests::TempFolder data;
    std::unique_ptr<Larkspindle::HeadlessGame> game;
    Engine::Scene* scene = nullptr;
    LevelController* controller = nullptr;
    std::vector<LevelState> states;
    Engine::Subscription stateLog;
};

}  // namespace

TEST_F(GameSceneTest, TheSceneBuildsTheFirstLevelReadyToThrow) {
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(states, (std::vector{LevelState::Run, LevelState::Spawn}));
    // Stops the test unless there is exactly one stage, which makes the call to front() below
    // valid.
    ASSERT_EQ(controller->CurrentStages().size(), 1u);
    const Bowling::Stage& stage = *controller->CurrentStages().front();
    EXPECT_EQ(stage.GetGameObject().GetName(), "Stages/Stage_01");
    EXPECT_EQ(stage.Skittles().size(), 10u);
    EXPECT_FALSE(Bowling::BezieControll::LockInput);

    const auto* rig = scene->FindObjectOfType<Bowling::CameraController>();
    EXPECT_EQ(rig->GetTransform().GetPosition(), stage.StartCameraPosition());
    EXPECT_EQ(scene->FindObjectsOfType<Bowling::PlayerAnimation>().size(), 1u);
    EXPECT_EQ(scene->FindObjectsOfType<Bowling::ProjectilePhysics>().size(), 1u);
    EXPECT_NE(scene->FindObjectOfType<Bowling::CloudsController>()->NextClouds(), nullptr);
}

TEST_F(GameSceneTest, AStraightDragThrowsTheBallIntoTheRackAndWinsTheOneStageLevel) {
    // Stays at -1 if no stage ever completes, so the check below also fails when the verdict never
    // comes.
    int fallen = -1;
    auto verdict = Bowling::Stage::OnStageCompleted.Subscribe(
        [&](Bowling::Stage& stage) { fallen = stage.FallenSkittles(); });
    ThrowStraight();
    EXPECT_TRUE(Bowling::BezieControll::LockInput) << "the release locks aiming";

    // Runs at most 15 * 60 = 900 frames and leaves as soon as the level is decided, so a ball that
    // never settles cannot hang the test.
    for (int second = 0; second < 15 && controller->CurrentLevelState() == LevelState::Run; ++second) {
        game->RunFrames(60);
    }
    EXPECT_GT(fallen, 5) << "a straight throw goes through the middle of the rack";
    EXPECT_EQ(controller->CurrentLevelState(), LevelState::Win);
}

TEST_F(GameSceneTest, AWinWaitsOnTheEndOverlayUntilNextLevelIsPressedAndPaysTwentyCoins) {
    auto* manager = Bowling::UIManager::Instance.Get();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->CurrentScreen(), nullptr);
    // The menu is up before the throw, which shows that the drag itself brings on the game
    // overlay.
    EXPECT_EQ(manager->CurrentScreen()->GetScreenType(), Bowling::ScreenType::Menu);
    ThrowStraight();
    EXPECT_EQ(manager->CurrentScreen()->GetScreenType(), Bowling::ScreenType::Game)
        << "the drag switched to the game overlay";
    for (int second = 0; second < 15 && controller->CurrentLevelState() == LevelState::Run; ++second) {
        game->RunFrames(60);
    }
    ASSERT_EQ(controller->CurrentLevelState(), LevelState::Win);
    // Leaves time for the end overlay to appear, and for the level to move on if it wrongly did so
    // without a press.
    game->RunFrames(300);
    // The cast gives null when any other screen is showing, so it checks the overlay's type as
    // well.
    auto* end = dynamic_cast<Bowling::EndScreen*>(manager->CurrentScreen());
    ASSERT_NE(end, nullptr) << "the end overlay is up";
    EXPECT_EQ(controller->LastCompletedLevel(), 0) << "nothing moves on by itself";

    auto& counter = *scene->FindObjectOfType<Bowling::CoinsCountView>();
    // Read before the tap, so the reward is measured as a difference and does not depend on the
    // starting balance.
    const int coinsBefore = counter.Count();
    Tap(*end->nextLevelButton);
    EXPECT_FALSE(end->nextLevelButton->IsInteractable()) << "next level cannot be pressed twice";
    // Covers the payout and the change to the next level, which both take place over several
    // frames.
    game->RunFrames(60 * 4);
    EXPECT_EQ(controller->LastCompletedLevel(), 1) << "the press led on to the next level";
    EXPECT_EQ(manager->CurrentScreen()->GetScreenType(), Bowling::ScreenType::Menu);
    EXPECT_EQ(counter.Count(), coinsBefore + 20);
    EXPECT_FALSE(game->GetRuntime().IsQuitRequested()) << "a person's game never ends by itself";
}

TEST_F(GameSceneTest, ALossWaitsOnTheDeadOverlayAndItsRestartButtonRebuildsTheLevel) {
    auto* manager = Bowling::UIManager::Instance.Get();
    // Sets the loss directly instead of playing it out with bad throws.
    controller->SetCurrentLevelState(LevelState::Lose);
    // Long enough for the overlay to come up and for an unwanted automatic restart to show itself.
    game->RunFrames(240);
    auto* dead = dynamic_cast<Bowling::RestartScreen*>(manager->CurrentScreen());
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(controller->CurrentLevelState(), LevelState::Lose) << "no restart by itself";
    // Drops the changes recorded so far, so the comparison below sees only those that the restart
    // causes.
    states.clear();
    Tap(*dead->restartButton);
    // The same two states, in the same order, as when the scene first loaded.
    EXPECT_EQ(states, (std::vector{LevelState::Run, LevelState::Spawn})) << "restarted";
    EXPECT_EQ(manager->CurrentScreen()->GetScreenType(), Bowling::ScreenType::Menu);
}
