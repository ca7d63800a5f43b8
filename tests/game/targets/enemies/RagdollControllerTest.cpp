#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/targets/enemies/BoneController.h"
#include "game/targets/enemies/RagdollController.h"
#include "tests/game/targets/TargetsTestScene.h"

using namespace Engine;
using Bowling::BoneController;
using Bowling::RagdollController;

namespace {

/// A trigger figure: a box volume around bones at distances 0, 1 and 2 along x from where the
/// ball will be, and a ball of its own that is not thrown.
struct TriggerFigure {
    TargetsTest::TargetsTestScene world;
    RagdollController* controller = nullptr;
    std::vector<BoneController*> bones;
    GameObject* ball = nullptr;

    TriggerFigure() {
        GameObject& root = world.scene.CreateGameObject("Figure");
        root.GetTransform().SetPosition({0, 1, 0});
        root.BeginConstruction();
        auto& volume = root.AddComponent<BoxCollider>();
        volume.SetSize({6, 3, 2});
        volume.SetTrigger(true);
        controller = &root.AddComponent<RagdollController>();
        controller->boxCollider = &volume;
        controller->coefficient = 2.0f;
        controller->additionalForce = {1, 2, 3};
        for (float x : {0.0f, 1.0f, 2.0f}) {
            GameObject& bone = world.scene.CreateGameObject("Bone", &root.GetTransform());
            bone.GetTransform().SetLocalPosition({x, 0, 0});
            bone.AddComponent<Rigidbody>();
            bone.AddComponent<SphereCollider>().SetRadius(0.15f);
            bones.push_back(&bone.AddComponent<BoneController>());
        }
        root.FinishConstruction();

        ball = &world.scene.CreateGameObject("Ball");
        ball->SetTag("Ball");
        ball->GetTransform().SetPosition({0, 1, -5});
        ball->AddComponent<Rigidbody>().SetKinematic(true);
        ball->AddComponent<SphereCollider>().SetRadius(0.2f);
        ball->AddComponent<Bowling::ProjectilePhysics>();
        world.Frames(1);
    }
    /// Puts the ball at the figure's first bone and lets one tick notice it.
    void BallEnters() {
        ball->GetTransform().SetPosition({0, 1, 0});
        world.Tick();
    }
};

}  // namespace

TEST(RagdollController, TheThrowRunsFromVAtTheBallToMinusVAtTheFarthestBone) {
    const Vector3 v{4, -2, 6};
    struct Case {
        float distance;
        float farthest;
        Vector3 expected;
    };
    const Case cases[] = {
        {0.0f, 2.0f, v},              // at the ball: the full velocity
        {1.0f, 2.0f, Vector3(0.0f)},  // half the largest distance: nothing
        {2.0f, 2.0f, -v},             // the farthest bone: against it
        {1.5f, 2.0f, -v * 0.5f},
        {0.0f, 0.0f, v},  // every bone at the ball's spot: no spread to divide by
    };
    for (const Case& c : cases) {
        const Vector3 force = RagdollController::BoneForce(v, c.distance, c.farthest);
        EXPECT_NEAR(glm::distance(force, c.expected), 0.0f, 1e-5f) << c.distance;
    }
}

TEST(RagdollController, TheBallEnteringTheVolumeThrowsEveryBoneEveryTime) {
    TriggerFigure figure;
    for (BoneController* bone : figure.bones) EXPECT_TRUE(bone->MainRigidbody()->IsKinematic());
    EXPECT_EQ(figure.controller->Bones().size(), 3u);

    figure.BallEnters();
    // The ball stands still, so V = (0 + (1, 2, 3)) × 2, a direct change of velocity.
    const Vector3 v{2, 4, 6};
    const Vector3 expected[] = {v, Vector3(0.0f), -v};
    for (int i = 0; i < 3; ++i) {
        Rigidbody& body = *figure.bones[i]->MainRigidbody();
        EXPECT_FALSE(body.IsKinematic());
        EXPECT_TRUE(body.UsesGravity());
        EXPECT_NEAR(glm::distance(body.GetVelocity(), expected[i]), 0.0f, 1e-4f) << i;
    }
    ASSERT_EQ(figure.controller->BoneInfos().size(), 3u);
    EXPECT_FLOAT_EQ(figure.controller->BoneInfos()[2].Magnitute, 2.0f);

    // No once-only guard: the ball coming in again throws the bones again from rest.
    figure.ball->GetTransform().SetPosition({0, 1, -5});
    figure.world.Seconds(0.5f);
    figure.BallEnters();
    const auto& infos = figure.controller->BoneInfos();
    ASSERT_EQ(infos.size(), 3u);
    const auto farthest =
        std::max_element(infos.begin(), infos.end(),
                         [](const auto& a, const auto& b) { return a.Magnitute < b.Magnitute; });
    EXPECT_NEAR(glm::distance(farthest->Bone->MainRigidbody()->GetVelocity(), -v), 0.0f, 1e-4f);
}

TEST(RagdollController, OnlyTheBallSetsTheFigureGoing) {
    TriggerFigure figure;
    figure.ball->SetTag("Untagged");
    figure.BallEnters();
    for (BoneController* bone : figure.bones) EXPECT_TRUE(bone->MainRigidbody()->IsKinematic());
    EXPECT_TRUE(figure.controller->BoneInfos().empty());
}
