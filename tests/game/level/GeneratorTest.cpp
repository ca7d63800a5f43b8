/*
 * Checks how Generator turns catalogue entries into a row of stages. The fixture writes small
 * stage and catalogue assets, then wires a generator and a backdrop object into the scene. The
 * tests build levels by index, clear them and rebuild single stages. GenerateLevel returns a
 * reference to the generator's own list, so a list fetched once shows later changes too.
 */
#include <set>

#include "game/level/Generator.h"
#include "game/level/Stage.h"
#include "tests/game/support/GameFixture.h"

using Bowling::Generator;
using Bowling::Stage;

namespace {

class GeneratorTest : public GameTests::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        WriteStage("Stages/A", 110.0f, 1);
        WriteStage("Stages/B", 110.0f, 2);
        WriteStage("Stages/C", 110.0f, 3);
        WriteStage("Stages/D", 110.0f, 1);
        // The one stage of another depth, which shows whose depth is used for placing.
        WriteStage("Stages/Short", 100.0f, 1);
        // Two designed levels, so index 2 is the first one drawn at random. The largest random
        // level, 5 stages, uses up the whole pool of 5.
        WriteAsset("Settings/Levels", R"({"type": "LevelsContainer",
            "levels": [{"stagesPath": ["Stages/A", "Stages/B", "Stages/C", "Stages/D"]},
                       {"stagesPath": ["Stages/A", "Stages/B", "Stages/Short"]}],
            "allStagesPath": ["Stages/A", "Stages/B", "Stages/C", "Stages/D", "Stages/Short"],
            "randomLevelsInfo": {"MinStagesCount": 3, "MaxStagesCount": 5}})");
        GameObject& root = scene->CreateGameObject("Generator");
        backdrop = &scene->CreateGameObject("Backdrop");
        generator = &root.AddComponent<Generator>();
        generator->levelsContainer = resources->Load<Bowling::LevelsContainer>("Settings/Levels");
        generator->backgroundStage = backdrop;
    }
    using GameObject = Engine::GameObject;
    Generator* generator = nullptr;
    GameObject* backdrop = nullptr;
};

}  // namespace

TEST_F(GeneratorTest, StagesLineUpAlongTheLaneWithTheBackdropBehind) {
    auto& stages = generator->GenerateLevel(0);
    ASSERT_EQ(stages.size(), 4u);
    // The first stage stands at 45 and each next one 110 further: 45 + 2 * 110 = 265 for index 2.
    const float expected[] = {45.0f, 155.0f, 265.0f, 375.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(stages[i]->GetTransform().GetPosition().z, expected[i]);
        EXPECT_FLOAT_EQ(stages[i]->ZSize(), 110.0f);
    }
    EXPECT_EQ(stages[2]->GetGameObject().GetName(), "Stages/C");
    // The backdrop takes the place a fifth stage would have: 45 + 4 * 110 = 485.
    EXPECT_FLOAT_EQ(backdrop->GetTransform().GetPosition().z, 485.0f);
    EXPECT_EQ(&stages[0]->GetTransform().GetParent()->GetGameObject(), &generator->GetGameObject());
}

TEST_F(GeneratorTest, AStageIsPlacedByItsOwnDepthTimesItsIndex) {
    auto& stages = generator->GenerateLevel(1);
    EXPECT_FLOAT_EQ(stages[2]->ZSize(), 100.0f);
    // The short stage at index 2 stands at 45 + 2 * 100 = 245. Adding up the depths of the stages
    // before it would give 265 instead.
    EXPECT_FLOAT_EQ(stages[2]->GetTransform().GetPosition().z, 245.0f);
}

TEST_F(GeneratorTest, LevelsBeyondTheCatalogueAreDrawnAtRandomWithoutRepeats) {
    std::set<size_t> sizes;
    for (int draw = 0; draw < 40; ++draw) {
        generator->ClearGenerator();
        // Indices 2 to 41 all lie beyond the two designed levels, so each pass makes a random
        // draw.
        auto& stages = generator->GenerateLevel(2 + draw);
        sizes.insert(stages.size());
        std::set<std::string> names;
        for (auto& stage : stages) names.insert(stage->GetGameObject().GetName());
        // Each stage object is named after its path, so a repeated stage would leave fewer names
        // than stages.
        EXPECT_EQ(names.size(), stages.size());
        RunFrames(1);
    }
    // Over 40 draws each size from the minimum to the maximum must turn up, both ends included.
    EXPECT_EQ(sizes, (std::set<size_t>{3, 4, 5}));
}

TEST_F(GeneratorTest, ClearingDestroysTheStagesAtTheEndOfTheFrame) {
    auto& stages = generator->GenerateLevel(0);
    // A handle does not keep its stage alive; it turns false once the stage is destroyed, which
    // makes the moment of destruction visible.
    Engine::Handle<Stage> first = stages[0];
    generator->ClearGenerator();
    EXPECT_TRUE(stages.empty());
    EXPECT_TRUE(first);
    RunFrames(1);
    EXPECT_FALSE(first);
}

TEST_F(GeneratorTest, RebornReplacesOnlyItsEntryInPlace) {
    auto& stages = generator->GenerateLevel(0);
    // Copies of the handles are needed because Reborn writes the new stage into the same list.
    Engine::Handle<Stage> before[] = {stages[0], stages[1], stages[2]};
    generator->Reborn(1);
    EXPECT_EQ(stages[0], before[0]);
    EXPECT_EQ(stages[2], before[2]);
    EXPECT_NE(stages[1], before[1]);
    EXPECT_EQ(stages[1]->GetGameObject().GetName(), "Stages/B");
    EXPECT_FLOAT_EQ(stages[1]->GetTransform().GetPosition().z, 155.0f);
    RunFrames(1);
    EXPECT_FALSE(before[1]);
    EXPECT_EQ(&generator->GeneratedStages(), &stages);  // the same list object throughout
}
