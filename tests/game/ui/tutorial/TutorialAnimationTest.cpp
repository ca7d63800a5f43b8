/*
 * Runs the tutorial hand inside the loaded game scene and watches when its image shows, how far it
 * swipes and how it stops. The level saved before loading decides whether the hand comes at once
 * or after a delay. Each test has to call Load before it looks for the hand, because the lookup
 * searches the scene that Load stored.
 */
#include "engine/ui/Image.h"
#include "game/ui/screens/MenuScreen.h"
#include "game/ui/tutorial/TutorialAnimation.h"
#include "tests/game/ui/support/SceneFixture.h"

using Bowling::TutorialAnimation;

namespace {

class TutorialAnimationTest : public GameTests::SceneFixture {
  protected:
    TutorialAnimation& Hand() { return Find<TutorialAnimation>(); }
    // The image is asked separately from IsAnimationStarted because a show counts as started while
    // it still waits, hidden, for its delay.
    bool HandShown() { return Hand().tutorialImage->IsEnabled(); }
};

}  // namespace

TEST_F(TutorialAnimationTest, InTheFirstTwoLevelsTheHandPressesAsSoonAsTheMenuShows) {
    for (const int level : {0, 1}) {
        Load(level);
        EXPECT_TRUE(Hand().IsAnimationStarted()) << "level " << level + 1;
        EXPECT_TRUE(HandShown()) << "level " << level + 1;
        // Two games run in one test, so the first is ended before its folder goes, and the folder
        // is then rebuilt in place to keep its saved data from the second. GoogleTest calls
        // TearDown again at the end, when resetting the empty pointer does nothing.
        TearDown();
        data.~TempFolder();
        new (&data) EngineTests::TempFolder();
    }
}

TEST_F(TutorialAnimationTest, FromTheThirdLevelItWaitsAndADragDuringTheWaitMeansItNeverShows) {
    // Levels are zero-based here, so 2 is the third level.
    Load(2);
    auto& hand = Hand();
    EXPECT_TRUE(hand.IsAnimationStarted());
    EXPECT_FALSE(HandShown());
    RunSeconds(hand.delayForStart - 0.2f);
    EXPECT_FALSE(HandShown()) << "still waiting";
    RunSeconds(0.3f);
    EXPECT_TRUE(HandShown()) << "starts after the delay";

    Bowling::LevelController::OnLevelStateChanged.Invoke(Bowling::LevelState::Reborn);
    game->RunFrames(1);
    EXPECT_FALSE(HandShown()) << "a new show waits again";
    Bowling::BezieControll::OnBallDragStart.Invoke();
    EXPECT_FALSE(hand.IsAnimationStarted()) << "the drag cleared it";
    RunSeconds(hand.delayForStart + 3.0f);
    EXPECT_FALSE(HandShown()) << "the pending start was cancelled";
}

TEST_F(TutorialAnimationTest, OneCycleSwipesToBothSidesAroundItsStartAndRepeats) {
    Load();
    auto& hand = Hand();
    auto& rect = *hand.tutorialImage->GetRectTransform();
    const Engine::Vector2 start = rect.GetAnchoredPosition();
    float lowest = start.x;
    float highest = start.x;
    bool hidden = false;
    bool shownAgain = false;
    // One cycle is the press, four distance moves, the pause at the centre and the release. The
    // loop adds the delay between cycles and half a second more, so that the next cycle's start is
    // seen too.
    const float cycle = hand.downScaleAnimationInfo.duration + 4 * hand.distanceAnimationInfo.duration +
                        hand.centerInterval + hand.endScaleAnimationInfo.duration;
    for (int frame = 0; frame < static_cast<int>((cycle + hand.delayBetweenAnimations + 0.5f) * 60); ++frame) {
        game->RunFrames(1);
        lowest = std::min(lowest, rect.GetAnchoredPosition().x);
        highest = std::max(highest, rect.GetAnchoredPosition().x);
        EXPECT_NEAR(rect.GetAnchoredPosition().y, start.y, 1e-3f);
        if (!HandShown()) hidden = true;
        // Counts only a showing that follows a hidden frame, so the first appearance cannot
        // satisfy it.
        if (hidden && HandShown()) shownAgain = true;
    }
    EXPECT_NEAR(lowest, start.x - hand.xAnimationDistance, 0.5f);
    EXPECT_NEAR(highest, start.x + hand.xAnimationDistance, 0.5f);
    EXPECT_TRUE(hidden) << "the hand lets go and hides between cycles";
    EXPECT_TRUE(shownAgain) << "and comes back for the next";
}

TEST_F(TutorialAnimationTest, ClearPutsTheHandBackHiddenAtItsStart) {
    Load();
    auto& hand = Hand();
    auto& rect = *hand.tutorialImage->GetRectTransform();
    const Engine::Vector2 start = rect.GetAnchoredPosition();
    RunSeconds(0.5f);
    hand.Clear();
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(hand.IsAnimationStarted());
    EXPECT_EQ(rect.GetAnchoredPosition(), start);
    // Three idle seconds would reveal a cycle that had survived the clear.
    RunSeconds(3.0f);
    EXPECT_FALSE(HandShown());
}
