/*
 * Knocks over figures built from bones and checks how a blow is shared out, who is told of it, and
 * what stops or comes loose. A test builds a scene and a figure, often adjusting components in the
 * set-up callback, and as a rule runs a frame before it hits a bone directly or by collision. The
 * bone passes the hit to its ragdoll; the bodies then go free, events are raised and the animation
 * stops. Velocity checks depend on how many physics ticks have run since the hit, because gravity
 * acts on freed bodies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/targets/enemies/EnemyAnimation.h"
#include "game/targets/enemies/Equipment.h"
#include "game/throwing/Projectile.h"
#include "tests/game/targets/TargetsTestScene.h"

using namespace Engine;
using Bowling::Bone;
using Bowling::Ragdoll;
using Sdk::HapticsDevice;
using TargetsTest::Figure;
using TargetsTest::TargetsTestScene;

namespace {

// Must match the gravity of the test scene: over one tick of 0.02 s it takes 0.1962 from the y
// velocity of a free body.
constexpr float Gravity = 9.81f;

// Compares axis by axis, so a failure shows which component is off, and `what` names the case when
// the call sits in a loop. The tolerance holds for each axis, not for the distance between the two
// vectors.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace

// The second bone reports while the figure is already limp, with no frame in between. The ragdoll
// has to drop that report: otherwise both events would be raised again, the list would hold four
// entries and the light pulse would count 2.
TEST(Ragdoll, TwoBonesReportingInOneFrameMoveTheFigureOnce) {
    TargetsTestScene world;
    // Bone positions are relative to the figure at y = 1, so the second bone's centre lies at y =
    // 1.6, where its hit below lands.
    Figure figure = world.AddFigure({0, 1, 0}, {{0, 0, 0}, {0, 0.6f, 0}, {0, -0.6f, 0}});
    world.Frames(1);
    std::vector<std::string> events;
    // Both listeners write to one list, so the comparison checks the order as well as the number
    // of calls: the event on the class comes before the one on the figure.
    auto any = Ragdoll::OnRagdollEnablePublic.Subscribe([&] { events.push_back("public"); });
    auto own = figure.ragdoll->OnRagdollEnable.Subscribe([&] { events.push_back("own"); });

    figure.bones[0]->Hit({0, 1, 0}, {0, 0, -20});
    figure.bones[1]->Hit({0, 1.6f, 0}, {0, 0, -20});

    EXPECT_EQ(events, (std::vector<std::string>{"public", "own"}));
    EXPECT_EQ(world.Pulses(HapticsDevice::Impact::Light), 1);
    EXPECT_TRUE(figure.ragdoll->InRagdoll());
    // Each bone reports its own impact once; the figure took only the first.
    EXPECT_TRUE(figure.bones[0]->OnRagdoll());
    EXPECT_TRUE(figure.bones[1]->OnRagdoll());
    // The third bone was not hit and reports nothing, yet the loop below finds its body freed with
    // the others. A bone's own flag says nothing about whether its body is loose.
    EXPECT_FALSE(figure.bones[2]->OnRagdoll());
    for (Bone* bone : figure.bones) {
        EXPECT_FALSE(bone->MainRigidbody()->IsKinematic());
        EXPECT_TRUE(bone->MainRigidbody()->UsesGravity());
    }
}

TEST(Ragdoll, BonesAreThrownByTheirDistanceFromTheImpactAndTheRestSwingsBack) {
    TargetsTestScene world;
    // Bones at x = 0 (holding the impact point), 0.5 and 1.15 (inside a sphere of radius 1
    // around it) and 3 (outside).
    Figure figure = world.AddFigure({0, 1, 0}, {{0, 0, 0}, {0.5f, 0, 0}, {1.15f, 0, 0}, {3, 0, 0}},
                                    [](Figure& f) {
                                        f.ragdoll->radiusHit = 1.0f;
                                        // This limit and maxAdditionalForce lie far above the
                                        // forces in the table, so nothing is cut and the results
                                        // show the bare formula.
                                        f.ragdoll->maxForce = Vector3(1000.0f);
                                        f.ragdoll->forceCoefficientsBall = Vector3(1.0f);
                                        f.ragdoll->additionalForceCoefficientBall = Vector3(0.5f);
                                        f.ragdoll->maxAdditionalForce = Vector3(1000.0f);
                                    });
    world.Frames(1);
    figure.bones[0]->Hit({0, 1, 0}, {10, 0, -20});
    // Exactly one tick: a second one would add gravity again and no longer fit the expected
    // velocities.
    world.Tick();

    // The boost vector is (10, 10, -20); a force F acting over one tick on a body of mass 1
    // changes its velocity by F × 0.02, on top of gravity's pull.
    struct Case {
        int bone;
        Vector3 force;
    };
    const Case cases[] = {
        {0, {0, 0, 0}},          // t = 0: the bone holding the impact point gets nothing
        {1, {3, 3, -6}},         // 0.3 from the impact: t = 0.3
        {2, {9.5f, 9.5f, -19}},  // 0.95 from it, near the rim: nearly the full force
        {3, {-5, 5, 10}},        // outside: the counter-force, x and z negated, y not
    };
    for (const Case& c : cases) {
        // For the bone at t = 0.3, (3, 3, -6) × 0.02 gives (0.06, 0.06, -0.12); gravity then takes
        // 0.1962 from y, which leaves (0.06, -0.1362, -0.12).
        const Vector3 expected =
            c.force * TargetsTest::TickSeconds - Vector3(0, Gravity * TargetsTest::TickSeconds, 0);
        ExpectNear(figure.bones[c.bone]->MainRigidbody()->GetVelocity(), expected, 2e-3f,
                   "bone " + std::to_string(c.bone));
    }
}

// HitForce and CounterForce need nothing but the ragdoll's fields and their arguments, so a bare
// Ragdoll without a scene or bones is enough. The last argument chooses between the ball and the
// human coefficients.
TEST(Ragdoll, ForcesAreLimitedAxisByAxisKeepingTheirSign) {
    Ragdoll ragdoll;
    // With this radius a distance of 1 gives t = 0.5, so (4, 2, -6) × 25 × 0.5 = (50, 25, -75).
    // maxForce is not set here, which makes the first case depend on its default.
    ragdoll.radiusHit = 2.0f;
    ragdoll.forceCoefficientsBall = Vector3(25.0f);
    ragdoll.forceCoefficientsHuman = Vector3(1.0f);
    ragdoll.additionalForceCoefficientBall = Vector3(25.0f);
    ragdoll.additionalForceCoefficientHuman = Vector3(2.0f);
    ragdoll.maxAdditionalForce = Vector3(100.0f);
    struct Case {
        const char* what;
        Vector3 force;
        Vector3 expected;
    };
    // The forces are computed while the table is filled, so the fields above have to be set first.
    // The cut comes last: (10, 10, -10) with coefficient 25 turns into the counter-force (-250,
    // 250, 250) and then into (-100, 100, 100).
    const Case cases[] = {
        {"ball, at the rim: 250 and -250 are cut to the default 100",
         ragdoll.HitForce({10, -10, 2}, 2.0f, true),
         {100, -100, 50}},
        {"ball, halfway: t = 0.5", ragdoll.HitForce({4, 2, -6}, 1.0f, true), {50, 25, -75}},
        {"not the ball: the human coefficients",
         ragdoll.HitForce({10, -10, 2}, 2.0f, false),
         {10, -10, 2}},
        {"beyond the rim t stays 1", ragdoll.HitForce({1, 1, 1}, 5.0f, false), {1, 1, 1}},
        {"counter-force, ball: x and z negated, then cut",
         ragdoll.CounterForce({10, 10, -10}, true),
         {-100, 100, 100}},
        {"counter-force, not the ball", ragdoll.CounterForce({3, -4, 5}, false), {-6, -8, -10}},
    };
    for (const Case& c : cases) ExpectNear(c.force, c.expected, 1e-4f, c.what);
}

// Being limp from the start and being knocked over are separate states. Here the bodies are free
// and OnRagdollEnable has been raised, but InRagdoll stays false and a later hit brings no throw,
// event or pulse.
TEST(Ragdoll, AFigureThatStartsLimpIgnoresTheBallAndNeverPulses) {
    TargetsTestScene world;
    Figure figure = world.AddFigure({0, 1, 0}, {{0, 0, 0}, {0.6f, 0, 0}},
                                    [](Figure& f) { f.ragdoll->startRagdollOnStart = true; });
    int enabled = 0;
    // Subscribed before the first frame, because the figure goes limp during it and a later
    // listener would miss the call.
    auto own = figure.ragdoll->OnRagdollEnable.Subscribe([&] { ++enabled; });
    world.Frames(1);
    EXPECT_EQ(enabled, 1) << "it goes limp when it starts";
    EXPECT_FALSE(figure.bones[0]->MainRigidbody()->IsKinematic());

    figure.bones[0]->Hit({0, 1, 0}, {30, 0, -30});
    world.Tick();
    EXPECT_EQ(world.Pulses(HapticsDevice::Impact::Light), 0);
    EXPECT_FALSE(figure.ragdoll->InRagdoll());
    EXPECT_FALSE(figure.bones[0]->OnRagdoll()) << "nobody listens to its bones";
    EXPECT_EQ(enabled, 1);
    // Only x and z are compared: the bodies are free, so gravity changes y, while a throw from the
    // hit (30, 0, -30) would show sideways.
    for (Bone* bone : figure.bones) {
        const Vector3 velocity = bone->MainRigidbody()->GetVelocity();
        EXPECT_NEAR(velocity.x, 0.0f, 1e-4f);
        EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);
    }
}

// Without a listening ragdoll the bone does not even mark itself as having reported, and its body
// stays kinematic.
TEST(Ragdoll, ADisabledRagdollStopsListeningToItsBones) {
    TargetsTestScene world;
    Figure figure = world.AddFigure({0, 1, 0}, {{0, 0, 0}});
    world.Frames(1);
    figure.ragdoll->SetEnabled(false);
    figure.bones[0]->Hit({0, 1, 0}, {0, 0, -20});
    EXPECT_FALSE(figure.bones[0]->OnRagdoll());
    EXPECT_FALSE(figure.ragdoll->InRagdoll());
    EXPECT_TRUE(figure.bones[0]->MainRigidbody()->IsKinematic());
}

// The hit comes from a real collision here, which brings in the check of the tag on the touching
// object. A new world for each tag keeps the first fall out of the second run.
TEST(Ragdoll, OnlyTheBallTouchingABoneKnocksTheFigureOver) {
    for (const std::string tag : {"Ball", "Untagged"}) {
        TargetsTestScene world;
        Figure figure = world.AddFigure({0, 1, 0}, {{0, 0, 0}});
        GameObject& thrown = world.scene.CreateGameObject("Thrown");
        thrown.SetTag(tag);
        thrown.GetTransform().SetPosition({0, 1, -1.5f});
        thrown.AddComponent<SphereCollider>().SetRadius(0.2f);
        auto& body = thrown.AddComponent<Rigidbody>();
        // Without gravity the sphere stays at y = 1, the height of the bone. At 10 units per
        // second it could cover 3 units in 0.3 s, twice the 1.5 to the bone's centre, so it is
        // sure to arrive in time.
        body.SetUseGravity(false);
        world.Frames(1);
        body.SetVelocity({0, 0, 10});
        world.Seconds(0.3f);
        const bool isBall = tag == "Ball";
        EXPECT_EQ(figure.bones[0]->OnRagdoll(), isBall) << tag;
        EXPECT_EQ(figure.ragdoll->InRagdoll(), isBall) << tag;
    }
}

TEST(Ragdoll, EquipmentLeavesTheFigureAndBreaksOnce) {
    TargetsTestScene world;
    // Passed below as the parent of the figure; a broken item is moved there, so that it no longer
    // hangs on a bone.
    GameObject& stage = world.scene.CreateGameObject("Stage");
    Bowling::Equipment* helmet = nullptr;
    Figure figure = world.AddFigure(
        {0, 1, 0}, {{0, 0, 0}},
        [&](Figure& f) {
            GameObject& item = world.scene.CreateGameObject("Helmet", &f.bones[0]->GetTransform());
            item.GetTransform().SetLocalPosition({0, 0.35f, 0});
            auto& body = item.AddComponent<Rigidbody>();
            body.SetMass(2.0f);
            // Kinematic until the break, so that the helmet rides on its bone instead of falling
            // off.
            body.SetKinematic(true);
            item.AddComponent<BoxCollider>().SetSize({0.3f, 0.1f, 0.3f});
            helmet = &item.AddComponent<Bowling::Equipment>();
            helmet->forceCoefficient = 0.5f;
        },
        &stage.GetTransform());
    world.Frames(1);
    // Stops the test if the ragdoll did not pick up the helmet from under its bone, since the
    // checks below would then say nothing about breaking.
    ASSERT_EQ(figure.ragdoll->Equipments().size(), 1u);

    figure.bones[0]->Hit({0, 1, 0}, {0, 0, -20});
    EXPECT_EQ(helmet->GetTransform().GetParent(), &stage.GetTransform());
    EXPECT_TRUE(helmet->WasBreak());
    // No tick runs between the hit and the reading of the velocity, so gravity has no part in it:
    // (0, 60, -10) / 2 = (0, 30, -5).
    Rigidbody& body = *helmet->GetComponent<Rigidbody>();
    EXPECT_FALSE(body.IsKinematic());
    // Impulse (0, 0, -20) × 0.5 + (0, 60, 0) on a body of mass 2.
    ExpectNear(body.GetVelocity(), {0, 30, -5}, 1e-3f, "after the break");

    // If it were obeyed, this call would add (0, 60, 50) / 2 = (0, 30, 25) to the velocity, far
    // outside the tolerance.
    helmet->Break({0, 0, 100}, {0, 1, 0});
    ExpectNear(body.GetVelocity(), {0, 30, -5}, 1e-3f, "a second break does nothing");
}

// The ball has no Rigidbody and stays put while the shield falls. The gap is 0.95 - 0.25 = 0.7,
// which takes about 0.38 s, so two seconds leave time for further contacts that must not be
// counted.
TEST(Ragdoll, EquipmentHearsTheBallOnce) {
    TargetsTestScene world;
    GameObject& ball = world.scene.CreateGameObject("Ball");
    ball.AddComponent<BoxCollider>().SetSize({4, 0.5f, 4});
    ball.AddComponent<Bowling::Projectile>();
    GameObject& shield = world.scene.CreateGameObject("Shield");
    shield.GetTransform().SetPosition({0, 1.0f, 0});
    shield.AddComponent<Rigidbody>();
    shield.AddComponent<BoxCollider>().SetSize({0.5f, 0.1f, 0.5f});
    auto& item = shield.AddComponent<Bowling::Equipment>();
    int heard = 0;
    auto listen = item.OnBallCollision.Subscribe([&](Vector3, Vector3) { ++heard; });
    world.Seconds(2.0f);  // it drops onto the ball and bounces
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(item.WasBallCollision());
}

// The controller offers both Idle and Wave, so arriving in Wave shows that triggerName decided and
// not the order of the transitions.
TEST(Ragdoll, EveryBoneHangsOnTheAnimationUntilTheFigureFalls) {
    TargetsTestScene world;
    world.Write("Anim/Figure", R"({"type": "AnimatorController",
        "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Wave", "type": "Trigger"}],
        "clips": [{"name": "Stand", "length": 1}, {"name": "Idle", "length": 1},
                  {"name": "Wave", "length": 1}],
        "layers": [{"name": "Base", "defaultState": "Stand",
          "states": [{"name": "Stand", "clip": "Stand"}, {"name": "Idle", "clip": "Idle"},
                     {"name": "Wave", "clip": "Wave"}],
          "transitions": [{"to": "Idle", "trigger": "Idle"}, {"to": "Wave", "trigger": "Wave"}]}]})");
    auto controller = world.resources.Load<AnimatorController>("Anim/Figure");
    Animator* animator = nullptr;
    Figure figure = world.AddFigure({0, 1, 0}, {{0, 0, 0}, {0, 0.6f, 0}}, [&](Figure& f) {
        animator = &f.root->AddComponent<Animator>();
        animator->SetController(controller);
        auto& animation = f.root->AddComponent<Bowling::EnemyAnimation>();
        animation.animator = animator;
        animation.triggerName = "Wave";
    });
    world.Frames(2);
    // Standing up set the chosen trigger going.
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Wave");
    EXPECT_TRUE(animator->IsEnabled());
    // As long as the animation poses the figure, its bodies must be kinematic and free of gravity,
    // or physics would pull the bones out of the pose.
    for (Bone* bone : figure.bones) {
        EXPECT_TRUE(bone->MainRigidbody()->IsKinematic());
        EXPECT_FALSE(bone->MainRigidbody()->UsesGravity());
    }
    figure.bones[1]->Hit({0, 1.6f, 0}, {0, 0, -20});
    EXPECT_FALSE(animator->IsEnabled()) << "the animation stops when the body goes limp";
}

TEST(EnemyAnimation, PlayHandsItsControllerToTheAnimatorAndSetsItsTrigger) {
    TargetsTestScene world;
    world.Write("Anim/Figure", R"({"type": "AnimatorController",
        "parameters": [{"name": "Dance", "type": "Trigger"}],
        "clips": [{"name": "Stand", "length": 1}, {"name": "Dance", "length": 1}],
        "layers": [{"name": "Base", "defaultState": "Stand",
          "states": [{"name": "Stand", "clip": "Stand"}, {"name": "Dance", "clip": "Dance"}],
          "transitions": [{"to": "Dance", "trigger": "Dance"}]}]})");
    GameObject& figure = world.scene.CreateGameObject("Figure");
    auto& animator = figure.AddComponent<Animator>();
    auto& animation = figure.AddComponent<Bowling::EnemyAnimation>();
    animation.animator = &animator;
    // Chosen before there is a controller, the trigger has to survive the first Play, which does
    // nothing, because the second Play relies on it.
    animation.SetAnimationTrigger("Dance");
    animation.Play();
    EXPECT_EQ(animator.GetController(), nullptr) << "without a controller Play does nothing";

    animation.controller = world.resources.Load<AnimatorController>("Anim/Figure");
    animation.Play();
    // The animator needs a frame to act on the trigger and leave Stand for Dance.
    world.Frames(1);
    EXPECT_EQ(animator.GetController(), animation.controller);
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Dance");
    animation.DisableAnimation();
    EXPECT_FALSE(animator.IsEnabled());
    animation.EnableAnimation();
    EXPECT_TRUE(animator.IsEnabled());
}
