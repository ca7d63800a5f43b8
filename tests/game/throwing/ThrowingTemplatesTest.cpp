/*
 * Loads the real player, ball and aim dot templates from the assets folder and checks that they
 * work together as a throw. The fixture wires them by hand to a leader, an aim, a pool and a shoot
 * system. `Place` puts the ball in the thrower's hand, and tests that throw or aim must call it
 * before raising the static `BezieControll` events that stand in for the player's finger. From
 * there the frames drive the result: the throw clip releases the ball, the ball flies, and a stop
 * event ends the run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "game/RegisterGameTypes.h"
#include "game/presentation/pool/PoolManager.h"
#include "game/presentation/pool/PoolObject.h"
#include "game/targets/SphereCaster.h"
#include "game/throwing/BezieControll.h"
#include "game/throwing/Player.h"
#include "game/throwing/Projectile.h"
#include "game/throwing/ShootSystem.h"

using Engine::Vector3;

namespace {

/// The shipped designer files in a bare game scene with a shooter, a leader and a pool.
class ThrowingTemplatesTest : public testing::Test {
  protected:
    // Order matters here: the component types are registered before the first `LoadTemplate`,
    // because templates name their components by type, and the scene exists before anything is
    // instantiated into it.
    void SetUp() override {
        runtime.AddModule(std::make_unique<Engine::PhysicsWorld>());
        resources = &runtime.AddModule(
            std::make_unique<Engine::Resources>(runtime, LARKSPINDLE_ASSETS_DIR));
        runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
        Engine::RegisterPhysicsTypes(resources->GetTypeRegistry());
        Engine::RegisterRenderTypes(resources->GetTypeRegistry());
        Engine::RegisterAnimationTypes(resources->GetTypeRegistry());
        Bowling::RegisterGameTypes(resources->GetTypeRegistry());
        scene = &runtime.CreateScene("Game");
        scene->CreateGameObject("Pool").AddComponent<Bowling::PoolManager>();
        player = &resources->Instantiate(Engine::TemplateRef<Bowling::PlayerAnimation>{
            "Thrower/Player", resources->LoadTemplate("Thrower/Player")});
        ball = &resources->Instantiate(Engine::TemplateRef<Bowling::ProjectilePhysics>{
            "Ball/Ball", resources->LoadTemplate("Ball/Ball")});
        leader = &scene->CreateGameObject("CurveMover").AddComponent<Bowling::CurveMover>();
        aim = &scene->CreateGameObject("Aim").AddComponent<Bowling::Aim>();
        aim->circleTemplate = {"Aim/AimDot", resources->LoadTemplate("Aim/AimDot")};
        Engine::GameObject& shooterObject = scene->CreateGameObject("ShootSystem");
        // The shooter's links are assigned between `BeginConstruction` and `FinishConstruction`,
        // so its leader and aim are already set when construction completes.
        shooterObject.BeginConstruction();
        shooter = &shooterObject.AddComponent<Bowling::ShootSystem>();
        shooter->curveMover = leader;
        shooter->aim = aim;
        shooterObject.FinishConstruction();
    }
    void Frame() { runtime.RunFrame(1.0 / 60.0); }
    // Moves the thrower first, then hands player and ball to the shooter, then gives the shooter
    // the same start. Afterwards the ball hangs from the hand holder, which the first test checks
    // through its parent.
    void Place(const Vector3& start) {
        player->SetStartPosition(start);
        shooter->Init(*player, *ball);
        shooter->SetStartPosition(start);
    }

    // Holds the modules and the scene; the raw pointers below only look into it and own nothing.
    // GoogleTest builds a new fixture for each test, so no scene carries over from one to the
    // next.
    Engine::Runtime runtime;
    Engine::Resources* resources = nullptr;
    Engine::Scene* scene = nullptr;
    Bowling::PlayerAnimation* player = nullptr;
    Bowling::ProjectilePhysics* ball = nullptr;
    Bowling::CurveMover* leader = nullptr;
    Bowling::Aim* aim = nullptr;
    Bowling::ShootSystem* shooter = nullptr;
};

// The height 0.45 equals the flight height given in the curves below, so a level throw neither
// rises nor drops from its start.
const Vector3 BallStart{0.0f, 0.45f, 8.0f};

}  // namespace

TEST_F(ThrowingTemplatesTest, TheThrowerHoldsTheBallInItsHandAndItsThrowClipLetsGoOnce) {
    Engine::GameObject& root = player->GetGameObject();
    EXPECT_NE(root.GetComponent<Bowling::Player>(), nullptr);
    ASSERT_TRUE(player->animator);
    EXPECT_TRUE(player->animator->HasParameter(player->shotTrigger));
    EXPECT_NE(&player->BallRootTransform(), &player->GetTransform()) << "a holder in the hand";
    Place(BallStart);
    EXPECT_EQ(ball->GetTransform().GetParent(), &player->BallRootTransform());
    // Held at the side, near the floor and close to where the flight begins.
    const Vector3 held = ball->GetTransform().GetPosition();
    EXPECT_NEAR(held.x, 0.0f, 0.15f);
    EXPECT_GT(held.y, 0.3f);
    EXPECT_LT(glm::distance(held, BallStart), 1.0f);

    // `frame` lives outside the loop so that the callback can note when the release came. It
    // counts from zero: a release during the first `Frame()` call would be recorded as 0.
    int releases = 0;
    int releaseFrame = 0;
    int frame = 0;
    Vector3 atRelease{0.0f};
    Engine::Subscription released = player->OnBallThrow.Subscribe([&] {
        ++releases;
        releaseFrame = frame;
        atRelease = player->BallRootTransform().GetPosition();
    });
    // The curve holds a middle point 11 ahead, an end point 22 ahead and a flight height of 0.45,
    // which makes a straight throw along +z.
    Bowling::BezieControll::OnShot.Invoke(true, {{0.0f, 0.0f, 11.0f}, {0.0f, 0.0f, 22.0f}, 0.45f});
    float highestSwing = held.y;
    float furthestBack = held.z;
    // 120 frames of 1/60 s cover two seconds, well past the expected release, so a second release
    // within that time would also be counted. Forward is +z, hence the smallest z is the furthest
    // the hand swings back.
    for (; frame < 120; ++frame) {
        Frame();
        const Vector3 hand = player->BallRootTransform().GetPosition();
        highestSwing = std::max(highestSwing, hand.y);
        furthestBack = std::min(furthestBack, hand.z);
    }
    EXPECT_EQ(releases, 1);
    // Wind-up and swing take about half a second; the hand lets go low and in front.
    EXPECT_GE(releaseFrame, 20);
    // Together the bounds allow 20 to 45 frames, about 0.33 to 0.75 s, which leaves room to retime
    // the clip slightly without breaking the test.
    EXPECT_LE(releaseFrame, 45);
    EXPECT_LT(glm::distance(atRelease, BallStart), 0.5f);
    EXPECT_GT(highestSwing - held.y, 0.4f) << "a visible back swing";
    EXPECT_LT(furthestBack, held.z - 0.4f);
    EXPECT_TRUE(ball->IsMoving() || ball->GetState() == Bowling::ProjectileState::MoveBySpeed);
    // A released ball must have no parent; if it stayed under the hand, the rest of the arm's
    // swing would drag it along.
    EXPECT_EQ(ball->GetTransform().GetParent(), nullptr);
}

TEST_F(ThrowingTemplatesTest, TheBallIsAKinematicTaggedSphereThatSweepsAndLeavesATrail) {
    Engine::GameObject& object = ball->GetGameObject();
    EXPECT_EQ(object.GetTag(), "Ball");
    ASSERT_TRUE(ball->rigidbody);
    EXPECT_TRUE(ball->rigidbody->IsKinematic());
    ASSERT_TRUE(ball->collider);
    auto* caster = object.GetComponent<Bowling::SphereCaster>();
    ASSERT_NE(caster, nullptr);
    EXPECT_FALSE(caster->layerMask.Contains(object.GetLayer())) << "the sweep leaves the ball out";
    EXPECT_TRUE(caster->layerMask.Contains(0)) << "pins and obstacles stay in";
    EXPECT_NE(object.GetComponent<Engine::TrailRenderer>(), nullptr);
    auto* projectile = object.GetComponent<Bowling::Projectile>();
    ASSERT_NE(projectile, nullptr);
    EXPECT_EQ(projectile->projectilePhysics.Get(), ball);
    // Rolling at the flight height without scraping the floor.
    EXPECT_LT(ball->collider->GetRadius() * object.GetTransform().GetLocalScale().x, 0.45f);
    ASSERT_TRUE(ball->settings);
    const auto& s = *ball->settings;
    // A stop profile needs a positive duration to take any time at all, and its value at 1 must be
    // zero, or the ball would still have speed left when the slowdown ends.
    for (const auto* profile :
         {&s.stopInfo, &s.stopByHumanInfo, &s.stopByCollisionInfo, &s.stopBySkittlesInfo}) {
        EXPECT_GT(profile->duration, 0.0f);
        EXPECT_NEAR(profile->Evaluate(1.0f), 0.0f, 1e-4f) << "profiles end at rest";
    }
    EXPECT_GT(s.speed, 0.0f);
}

TEST_F(ThrowingTemplatesTest, AStraightDefaultThrowReachesThePinsAndStopsOnTheStage) {
    // Pins stand about 34 units ahead of the ball's start on a stage 110 deep.
    Place(BallStart);
    Bowling::BezieControll::OnShot.Invoke(true, {{0.0f, 0.0f, 11.0f}, {0.0f, 0.0f, 22.0f}, 0.45f});
    int stopped = 0;
    // Subscribing after the shot misses nothing, as no frame has run in between.
    Engine::Subscription stop =
        Bowling::ProjectilePhysics::OnProjectileStopped.Subscribe([&] { ++stopped; });
    // Gives up after 600 frames, ten seconds of game time, so a ball that never stops fails the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 600 && stopped == 0; ++i) Frame();
    ASSERT_EQ(stopped, 1);
    const float z = ball->GetTransform().GetPosition().z;
    // With the start at z 8 and pins about 34 ahead, the pins stand near z 42. The bound of 46
    // therefore asks the ball to roll some four units beyond them.
    EXPECT_GT(z, 8.0f + 38.0f) << "through the pins";
    EXPECT_LT(z, 100.0f) << "not off the stage";
    EXPECT_NEAR(ball->GetTransform().GetPosition().y, 0.45f, 1e-3f);
}

TEST_F(ThrowingTemplatesTest, TheAimDotIsPooled) {
    Place(BallStart);
    Bowling::BezieControll::OnBallDrag.Invoke(true,
                                              {{0.0f, 0.0f, 11.0f}, {0.0f, 0.0f, 22.0f}, 0.45f});
    // An assertion rather than an expectation, because the next line indexes the list.
    ASSERT_GT(aim->GetExistedCircles().size(), 3u);
    auto* marker = aim->GetExistedCircles()[1]->GetGameObject().GetComponent<Bowling::PoolObject>();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->Name.empty());
    aim->DisableAim();
    // The pool files its idle objects by the marker's `Name`, so an empty name would defeat this
    // lookup. After `DisableAim` at least one dot must be waiting there for reuse.
    EXPECT_FALSE(Bowling::PoolManager::Instance->Inactive(marker->Name).empty());
}
