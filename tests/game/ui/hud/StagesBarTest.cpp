/*
 * Checks the row of stage dots by playing levels in a loaded scene. The tests knock the pins over
 * and raise the shot events, the level controller moves to the next stage, and the inner scale of
 * the dots is read back once their animation is over. Reading the dots and clearing a stage both
 * advance the game's time, so the order of these calls is part of each scenario.
 */
#include "game/level/Stage.h"
#include "game/targets/skittles/Skittle.h"
#include "game/throwing/ShootSystem.h"
#include "game/ui/hud/ScaledStageImage.h"
#include "game/ui/hud/StagesBar.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/support/SceneFixture.h"

using Bowling::ScaledStageImage;

namespace {

class StagesBarTest : public GameTests::SceneFixture {
  protected:
    Bowling::StagesBar& Bar() { return Find<Bowling::StagesBar>(); }

    /// The inner scale of each dot, once its animation has played.
    std::vector<float> DotFills() {
        RunSeconds(0.6f);
        std::vector<float> fills;
        for (const auto& dot : Bar().ExistedStages()) {
            // Casting to a reference throws std::bad_cast when a dot is of another type, so a
            // wrong prefab fails the test here.
            const auto& image = dynamic_cast<const ScaledStageImage&>(*dot);
            fills.push_back(image.filledImage->GetLocalScale().x);
        }
        return fills;
    }

    /// Knocks every pin of the current stage over and waits for the level to move on.
    void ClearStage() {
        // The stage is looked up at the time of the call, so a level must be loaded and still have
        // a current stage.
        const auto& stage = *controller->CurrentStages().at(controller->CurrentStageNumber());
        for (const auto& pin : stage.Skittles()) pin->GetTransform().SetEulerAngles({90, 0, 0});
        // The pins are already tilted by 90 degrees when the shot starts and ends, so the shot is
        // judged with all of them down.
        Bowling::ShootSystem::OnShot.Invoke();
        Bowling::ShootSystem::OnShotEnd.Invoke();
        RunSeconds(2.6f);
    }
};

using Fills = std::vector<float>;

}  // namespace

TEST_F(StagesBarTest, ALevelOfThreeStagesShowsThreeDotsThatFillStageByStage) {
    Load(2);
    ASSERT_EQ(controller->CurrentStages().size(), 3u);
    auto& bar = Bar();
    EXPECT_FALSE(bar.IsHided());
    ASSERT_EQ(bar.ExistedStages().size(), 3u);
    // Levels count from zero inside and from one on screen: loaded level 2 reads 3, and the next
    // one 4.
    EXPECT_EQ(bar.currentLevelText->GetText(), "3");
    EXPECT_EQ(bar.nextLevelText->GetText(), "4");
    const float half = dynamic_cast<const ScaledStageImage&>(*bar.stageCircle).halfFilledScale;
    EXPECT_EQ(DotFills(), (Fills{half, 0.0f, 0.0f}));
    ClearStage();
    EXPECT_EQ(DotFills(), (Fills{1.0f, half, 0.0f}));
    ClearStage();
    // Two clears in a row finish the second and third stages. The dots go from {1, half, 0} to {1,
    // 1, 1}, and the level is won.
    ClearStage();
    EXPECT_EQ(controller->CurrentLevelState(), Bowling::LevelState::Win);
    EXPECT_EQ(DotFills(), (Fills{1.0f, 1.0f, 1.0f}));
}

TEST_F(StagesBarTest, TheEndMarkersSitOutsideTheDotsByTheBorderGap) {
    Load(2);
    auto& bar = Bar();
    const float w = dynamic_cast<const Engine::RectTransform&>(bar.stageCircle->GetTransform()).GetRect().width;
    // Three dots have two gaps between them. With dots 20 wide and 10 apart the row is 10 * 2 + 20
    // * 3 = 80, so the markers sit 40 plus the border gap from the centre.
    const float total = bar.distanceBetweenStages * 2 + w * 3;
    EXPECT_FLOAT_EQ(bar.beginStage->GetAnchoredPosition().x, -total / 2 - bar.distanceForBorderElements);
    EXPECT_FLOAT_EQ(bar.endStage->GetAnchoredPosition().x, total / 2 + bar.distanceForBorderElements);
}

TEST_F(StagesBarTest, ShowingTheBarOnTheSecondStageFillsTheFirstAndHalfFillsTheSecond) {
    Load(2);
    ClearStage();
    ASSERT_EQ(controller->CurrentStageNumber(), 1);
    Bar().Show();
    const float half = dynamic_cast<const ScaledStageImage&>(*Bar().stageCircle).halfFilledScale;
    EXPECT_EQ(DotFills(), (Fills{1.0f, half, 0.0f}));
    EXPECT_EQ(Bar().ExistedStages().size(), 3u) << "rebuilt, not added to";
}

TEST_F(StagesBarTest, HidingSlidesTheBarAwayAndDeactivatesIt) {
    Load();
    auto& bar = Bar();
    bar.Hide(false);
    EXPECT_TRUE(bar.IsHided());
    // The hidden flag changes at once, while the object stays active until the slide is over.
    EXPECT_TRUE(bar.GetGameObject().IsActiveSelf()) << "it slides first";
    RunSeconds(1.0f);
    EXPECT_FALSE(bar.GetGameObject().IsActiveSelf());
    bar.Show();
    EXPECT_TRUE(bar.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(bar.IsHided());
}
