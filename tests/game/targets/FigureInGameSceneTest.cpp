// The real ball, thrown by a drag through the shipped game scene, into the shipped stage where
// a bystander stands in the middle of the lane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/HeadlessGame.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/LevelController.h"
#include "game/level/Stage.h"
#include "game/targets/enemies/Bone.h"
#include "game/targets/enemies/Enemy.h"
#include "game/targets/enemies/Ragdoll.h"
#include "tests/engine/support/TempFolder.h"

using Bowling::LevelController;

TEST(FigureInGameScene, AStraightThrowKnocksTheBystanderDownAndHisBonesFall) {
    EngineTests::TempFolder data;
    // The folder is declared before the game that receives its path, so it is destroyed after the
    // game.
    Larkspindle::HeadlessGame game(LARKSPINDLE_ASSETS_DIR, data.Path(), 3);
    game.LoadScene("Game");
    game.RunFrames(30);
    Engine::Scene& scene = *game.GetRuntime().GetActiveScene();
    auto* controller = scene.FindObjectOfType<LevelController>();
    ASSERT_NE(controller, nullptr);
    // The third level opens on the bystander's stage.
    controller->NextLevel();
    controller->NextLevel();
    game.RunFrames(30);
    const Bowling::Stage& stage = *controller->CurrentStages().front();
    // Everything below relies on this stage's layout, so a change in the level order stops the
    // test here with the stage's name.
    ASSERT_EQ(stage.GetGameObject().GetName(), "Stages/Stage_15");

    // The figure nearest the middle of the lane.
    Bowling::Enemy* bystander = nullptr;
    // Keeps the figure with the smallest distance from x = 0, on either side: of figures at -2 and
    // 0.3, the second wins. With no figures the pointer stays null and the assertion below ends
    // the test.
    for (Bowling::Enemy* figure : stage.GetGameObject().GetComponentsInChildren<Bowling::Enemy>()) {
        if (!bystander || std::abs(figure->GetTransform().GetPosition().x) <
                              std::abs(bystander->GetTransform().GetPosition().x)) {
            bystander = figure;
        }
    }
    ASSERT_NE(bystander, nullptr);
    // Checked before the throw, so the same question after it shows a change caused by the ball.
    ASSERT_FALSE(bystander->GetRagdoll()->InRagdoll());
    const auto& bones = bystander->Bones();
    ASSERT_EQ(bones.size(), 11u);
    // Captures the bone list by reference and reads positions on each call, so one helper measures
    // both the standing and the fallen figure. The result never goes below 0, its starting value.
    const auto highest = [&bones] {
        float top = 0.0f;
        for (const auto& bone : bones) top = std::max(top, bone->Position().y);
        return top;
    };
    EXPECT_GT(highest(), 1.6f) << "he stands";

    // A straight upward drag, as a finger makes it.
    auto& input = game.GetRuntime().GetModule<Engine::InputSystem>();
    const auto& screen = game.GetRuntime().GetScreen();
    // Both ends share the same x, so the drag has no sideways part. It climbs a tenth of the
    // screen's height, from 0.2 to 0.3.
    const Engine::Vector2 from{screen.width / 2.0f, screen.height * 0.2f};
    const Engine::Vector2 to{screen.width / 2.0f, screen.height * 0.3f};
    input.Enqueue({0, Engine::PointerSample::Phase::Down, from});
    game.RunFrames(1);
    for (int step = 1; step <= 8; ++step) {
        // Step 4 lies halfway and step 8 lands exactly on the end point, where the finger is then
        // lifted. One frame runs per sample, so the drag is spread over time and does not arrive
        // as a single jump.
        input.Enqueue({0, Engine::PointerSample::Phase::Move, from + (to - from) * (step / 8.0f)});
        game.RunFrames(1);
    }
    input.Enqueue({0, Engine::PointerSample::Phase::Up, to});
    // 240 frames leave room for the ball's flight and for the body to come to rest before it is
    // measured.
    game.RunFrames(60 * 4);

    EXPECT_TRUE(bystander->GetRagdoll()->InRagdoll());
    int struck = 0;
    // Every bone has to be released from its animation, but only some need to have been struck, so
    // the strikes are counted and the release is checked bone by bone.
    for (const auto& bone : bones) {
        EXPECT_FALSE(bone->MainRigidbody()->IsKinematic());
        struck += bone->OnRagdoll() ? 1 : 0;
    }
    EXPECT_GE(struck, 1) << "the ball struck at least one limb";
    EXPECT_LT(highest(), 0.8f) << "he lies on the floor";
}
