/*
 * Follows a stage from CheckWin to its verdict. Each test builds a stage from a layout written on
 * the spot, may tip some pins, calls CheckWin and then runs simulated time until OnStageCompleted
 * reports or should have. That event is static and shared by all stages, so each test keeps its
 * subscription in a local variable and stops listening when the variable goes.
 */
#include "game/level/Stage.h"
#include "game/targets/skittles/Skittle.h"
#include "game/targets/skittles/SkittlesContainer.h"
#include "tests/game/support/GameFixture.h"

using Bowling::Skittle;
using Bowling::Stage;

namespace {

class StageTest : public GameTests::GameFixture {
  protected:
    Stage& BuildStage(int pins) {
        // Templates are cached by path, so every layout gets a path of its own.
        const std::string path = "Stages/Test" + std::to_string(pins);
        WriteStage(path, 110.0f, pins);
        Stage& stage = resources->InstantiateAs<Stage>(path);
        RunFrames(1);
        return stage;
    }
    /// Lays the first `count` pins on their side (they are kinematic, so they stay so).
    static void KnockOver(Stage& stage, int count) {
        for (int i = 0; i < count; ++i)
            stage.Skittles()[i]->GetTransform().SetEulerAngles({90, 0, 0});
    }
};

}  // namespace

TEST_F(StageTest, TheVerdictCountsFallenPinsAndCallsAllOfThemAStrike) {
    struct Case {
        int pins, fallen;
        bool strike;
    };
    const Case cases[] = {{10, 10, true}, {10, 3, false}, {10, 0, false}, {1, 1, true}};
    // 10-pin layouts share a template; each case builds a fresh instance of it.
    for (const Case& c : cases) {
        Stage& stage = BuildStage(c.pins);
        int verdicts = 0;
        auto listening = Stage::OnStageCompleted.Subscribe([&](Stage& s) {
            EXPECT_EQ(&s, &stage);
            ++verdicts;
        });
        KnockOver(stage, c.fallen);
        stage.CheckWin();
        // 1.4 seconds are 84 frames and the next 0.2 are 12, so the two checks lie on either side
        // of the 1.5-second wait.
        RunSeconds(1.4f);
        EXPECT_EQ(verdicts, 0) << "the pins wait 1.5 seconds before they watch themselves";
        RunSeconds(0.2f);
        EXPECT_EQ(verdicts, 1);
        EXPECT_EQ(stage.FallenSkittles(), c.fallen);
        EXPECT_EQ(stage.IsStrike(), c.strike);
        // The stage goes before the next row builds its own, so one row's pins cannot take part in
        // another's verdict.
        stage.GetGameObject().Destroy();
        RunFrames(1);
    }
}

TEST_F(StageTest, ASecondCheckWinStartsNothing) {
    Stage& stage = BuildStage(3);
    int verdicts = 0;
    auto listening = Stage::OnStageCompleted.Subscribe([&](Stage&) { ++verdicts; });
    stage.CheckWin();
    RunSeconds(1.0f);
    // This call falls inside the first wait and the next one comes after the verdict. The three
    // seconds run after each would be enough for a second verdict to show up.
    stage.CheckWin();
    RunSeconds(3.0f);
    stage.CheckWin();
    RunSeconds(3.0f);
    EXPECT_EQ(verdicts, 1);
    EXPECT_TRUE(stage.GetSkittlesContainer()->IsHit());
    EXPECT_EQ(stage.GetSkittlesContainer()->CurrentStoppedSkittles(), 3);
}

TEST_F(StageTest, AStageDestroyedDuringTheWaitReportsNothing) {
    Stage& stage = BuildStage(2);
    int verdicts = 0;
    auto listening = Stage::OnStageCompleted.Subscribe([&](Stage&) { ++verdicts; });
    stage.CheckWin();
    RunSeconds(0.5f);
    stage.GetGameObject().Destroy();
    // The total of 2.5 seconds is well past the moment when the verdict would have come.
    RunSeconds(2.0f);
    EXPECT_EQ(verdicts, 0);
}

TEST_F(StageTest, MarkersAndDepthComeFromTheTemplate) {
    Stage& stage = BuildStage(1);
    stage.GetTransform().SetPosition({0, 0, 155});
    EXPECT_FLOAT_EQ(stage.ZSize(), 110.0f);
    // The start marker is read in world space: the stage stands at z 155 and the marker 8 further
    // on, which gives 163.
    EXPECT_FLOAT_EQ(stage.StartProjectilePosition().z, 163.0f);
    EXPECT_NEAR(stage.StartCameraRotation().x, 17.0f, 1e-3f);
}
