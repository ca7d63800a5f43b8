/*
 * Checks the chain from a released drag to a finished shot. The tests raise the drag control's
 * class-wide events themselves; the shooter answers by updating the aiming dots, or by clearing
 * them and triggering the thrower's animation. An event inside that animation lets the ball go,
 * and the ball and its leader then fly until the shot ends. Init hands over the thrower and the
 * ball, and Place sets the start of a level afterwards. A last test checks the thrower's own
 * placement and its handling of animation events.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/throwing/BezieControll.h"
#include "game/throwing/ShootSystem.h"
#include "tests/game/throwing/ThrowingTestScene.h"

using Bowling::BezieControll;
using Bowling::BezieCurve;
using Bowling::ShootSystem;
using Engine::Vector3;

namespace {

/// A controller whose "Shot" trigger plays a short clip that lets the ball go at 0.1 s.
std::shared_ptr<Engine::AnimatorController> ThrowController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->parameters.push_back({"Shot", Engine::AnimatorParameterType::Trigger});
    // The event name has to match the one PlayerAnimation reacts to, or the ball would never leave
    // the hand. Idle loops; the throw runs once for 0.3 s.
    controller->clips = {{"Idle", 1.0f, true, {}, {}},
                         {"Throw", 0.3f, false, {}, {{0.1f, "Animation_OnBallThrow"}}}};
    Engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "Idle";
    layer.states = {{"Idle", "Idle", 1.0f, {}}, {"Throw", "Throw", 1.0f, {}}};
    Engine::AnimatorTransition shot;
    shot.from = "Idle";
    shot.to = "Throw";
    shot.trigger = "Shot";
    Engine::AnimatorTransition back;
    back.from = "Throw";
    back.to = "Idle";
    // Going back to Idle needs no trigger, so the controller is ready for another shot once the
    // throw clip has played.
    back.hasExitTime = true;
    layer.transitions = {shot, back};
    controller->layers.push_back(layer);
    return controller;
}

class ShootSystemTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::GameObject& thrower = world.scene.CreateGameObject("Thrower");
        // The animator and the hand are assigned before FinishConstruction, so the thrower has
        // both references when its construction completes.
        thrower.BeginConstruction();
        thrower.AddComponent<Engine::Animator>().SetController(ThrowController());
        player = &thrower.AddComponent<Bowling::PlayerAnimation>();
        player->animator = thrower.GetComponent<Engine::Animator>();
        Engine::GameObject& hand = world.scene.CreateGameObject("Hand", &thrower.GetTransform());
        hand.GetTransform().SetLocalPosition({0.4f, 1.2f, 0.2f});
        player->ballRootTransform = &hand.GetTransform();
        thrower.FinishConstruction();

        aim = &world.scene.CreateGameObject("Aim").AddComponent<Bowling::Aim>();
        // One dot per unit of distance, which makes a preview of 10 units show 10 dots.
        aim->countByDistance = 1.0f;
        aim->circleTemplate = world.Ref<Engine::MeshRenderer>("Aim/Dot");

        Engine::GameObject& shooter = world.scene.CreateGameObject("Shooter");
        shooter.BeginConstruction();
        shoot = &shooter.AddComponent<ShootSystem>();
        shoot->curveMover = ball.leader;
        shoot->aim = aim;
        shooter.FinishConstruction();
    }
    // Moves the shooter and the thrower to the same start, as a level change does. The tests call
    // it after Init, which gives the shooter its ball and thrower.
    void Place(const Vector3& start) {
        shoot->SetStartPosition(start);
        player->SetStartPosition(start);
    }

    ThrowingTest::ThrowingTestScene world;
    ThrowingTest::Ball ball{world.scene, {0.0f, 0.5f, 0.0f}};
    Bowling::PlayerAnimation* player = nullptr;
    Bowling::Aim* aim = nullptr;
    ShootSystem* shoot = nullptr;
    int shots = 0;
    int shotEnds = 0;
    // Both events belong to the class, so the counts show how many times they were raised and not
    // by which shooter.
    Engine::Subscription a = ShootSystem::OnShot.Subscribe([this] { ++shots; });
    Engine::Subscription b = ShootSystem::OnShotEnd.Subscribe([this] { ++shotEnds; });
};

}  // namespace

TEST_F(ShootSystemTest, OneReleaseAfterThreeLevelsThrowsOnce) {
    for (int level = 0; level < 3; ++level) {
        // Init runs again for every level on the same objects. If it added its listeners without
        // replacing the old ones, a single release would be counted three times.
        shoot->Init(*player, *ball.physics);
        Place({0.0f, 0.45f, 8.0f + level * 110.0f});
    }
    const BezieCurve curve = ThrowingTest::Straight(10.0f, 0.45f);
    BezieControll::OnShot.Invoke(true, curve);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(shoot->GetCurrentCurve().offsetForThird, curve.offsetForThird);
    EXPECT_FALSE(ball.physics->IsMoving()) << "the ball waits for the release frame";
    // Twelve frames at 1/60 s are 0.2 s, enough to pass the release event at 0.1 s in the throw
    // clip.
    world.Frames(12);
    EXPECT_TRUE(ball.physics->IsMoving());
    EXPECT_TRUE(ball.leader->IsMoving());
    EXPECT_EQ(world.haptics.GetCount(Sdk::HapticsDevice::Impact::Light), 1) << "one ball start";
    // The third level starts at 8 + 2 * 110 = 228, so a start kept from an earlier level would
    // give 8 or 118.
    EXPECT_NEAR(ball.leader->GetCurrentBezieCurveInfo().firstPoint.z, 228.0f, 1e-4f)
        << "from the last stage's start";
    for (int i = 0; i < 300 && ball.physics->IsMoving(); ++i) world.Frames(1);
    EXPECT_EQ(shotEnds, 1);
}

TEST_F(ShootSystemTest, ThePreviewFollowsEveryDragAndClearsOnRelease) {
    shoot->Init(*player, *ball.physics);
    Place({0.0f, 0.45f, 8.0f});
    // Too short to count: the preview follows it all the same.
    BezieControll::OnBallDrag.Invoke(false, ThrowingTest::Straight(10.0f, 0.45f));
    EXPECT_EQ(aim->GetExistedCircles().size(), 10u);
    EXPECT_EQ(aim->startPosition, Vector3(0.0f, 0.45f, 8.0f));
    // The flag is false here as well: a drag that is too short still throws, with whatever curve
    // came with the event.
    BezieControll::OnShot.Invoke(false, ThrowingTest::Straight(10.0f, 0.45f));
    EXPECT_TRUE(aim->GetExistedCircles().empty());
    EXPECT_EQ(shots, 1) << "every release throws";
    // The trigger can still be read because no frame has run since the release, so the animator
    // has not used it up.
    EXPECT_TRUE(player->animator->GetTrigger("Shot"));
}

TEST_F(ShootSystemTest, PlacingTheShooterBringsTheBallBackToTheHand) {
    shoot->Init(*player, *ball.physics);
    Engine::Transform& hand = player->BallRootTransform();
    // Init alone already puts the ball in the hand, before a start position is set.
    EXPECT_EQ(ball.physics->GetTransform().GetParent(), &hand);
    Place({2.0f, 0.45f, 8.0f});
    EXPECT_EQ(player->GetTransform().GetPosition(), Vector3(2.0f, 0.45f, 8.0f));
    BezieControll::OnShot.Invoke(true, ThrowingTest::Straight(10.0f, 0.45f));
    // Waits for the end of the shot rather than a fixed time, with 300 frames as the limit. At
    // that point the ball lies free in the scene with no parent.
    for (int i = 0; i < 300 && shotEnds == 0; ++i) world.Frames(1);
    ASSERT_EQ(shotEnds, 1);
    EXPECT_EQ(ball.physics->GetTransform().GetParent(), nullptr);
    // The next level's start takes the ball back to the hand at local position zero and moves the
    // leader to the new start, ready for the next curve.
    Place({0.0f, 0.45f, 118.0f});
    EXPECT_EQ(ball.physics->GetTransform().GetParent(), &hand);
    EXPECT_EQ(ball.physics->GetTransform().GetLocalPosition(), Vector3(0.0f));
    EXPECT_EQ(ball.leader->GetTransform().GetPosition(), Vector3(0.0f, 0.45f, 118.0f));
}

TEST(PlayerAnimationTest, TheThrowerStandsOffsetFromTheStartFacingForward) {
    ThrowingTest::ThrowingTestScene world;
    auto& player = world.scene.CreateGameObject("Thrower").AddComponent<Bowling::PlayerAnimation>();
    // The offset is added to the start: (0 - 0.6, 0.45 - 0.45, 8 - 0.8) = (-0.6, 0, 7.2), which
    // puts the thrower on the ground beside and behind the ball's start.
    player.positionOffset = {-0.6f, -0.45f, -0.8f};
    // Turned by 40 degrees first, so the identity rotation below shows that placing the thrower
    // resets it.
    player.GetTransform().SetEulerAngles({0.0f, 40.0f, 0.0f});
    player.SetStartPosition({0.0f, 0.45f, 8.0f});
    EXPECT_EQ(player.GetTransform().GetPosition(), Vector3(-0.6f, 0.0f, 7.2f));
    EXPECT_EQ(player.GetTransform().GetRotation(), Engine::Math::Identity());
    int thrown = 0;
    Engine::Subscription s = player.OnBallThrow.Subscribe([&] { ++thrown; });
    EXPECT_TRUE(player.OnAnimationEvent("Animation_OnBallThrow"));
    // A name the thrower does not know returns false and raises nothing, so the count stays at
    // one.
    EXPECT_FALSE(player.OnAnimationEvent("Footstep"));
    EXPECT_EQ(thrown, 1);
}
