// Bodies that are done: those that fell out of the world leave the simulation, resting ones
// sleep after the world's sleep time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace Engine;
using PhysicsTest::PhysicsTestScene;

namespace {

// With Floor's bottom at y = -1 this puts the limit at -11, which a ball dropped from rest at
// height 0 reaches after about 1.5 seconds.
constexpr float FallDepth = 10.0f;

// A floor whose bottom is at y = -1, so the fall limit lies at -1 - FallDepth; balls are
// dropped beside it, past its edge at x = 20.
struct FallScene : PhysicsTestScene {
    explicit FallScene(float fallDepth = FallDepth) {
        physics.SetSettings({fallDepth, 2.0f});
        Floor();
    }
};

struct ContactCounter : Component {
    int contacts = 0;
    void OnCollisionEnter(const Collision&) override { ++contacts; }
};

float Height(const Rigidbody& body) { return body.GetPosition().y; }

}  // namespace

TEST(FallLimit, LiesTheFallDepthBelowTheLowestFixedCollider) {
    FallScene world;
    EXPECT_FLOAT_EQ(world.physics.FallLimit(), -1.0f - FallDepth);
    // A lower fixed collider lowers it; a trigger does not count as ground.
    world.StaticBox("Pit", {30, -5, 0}, {2, 2, 2});
    GameObject& zone = world.StaticBox("Zone", {0, -50, 0}, {2, 2, 2});
    // The zone's bottom is at -51, so counting it would give -61. Only the pit, with its bottom at
    // -6, moves the limit, to -16.
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    EXPECT_FLOAT_EQ(world.physics.FallLimit(), -6.0f - FallDepth);
}

TEST(FallLimit, NoneWithoutFixedCollidersOrWithAnInfiniteDepth) {
    PhysicsTestScene empty;
    // Minus infinity serves as no limit, since no finite height compares below it.
    EXPECT_EQ(empty.physics.FallLimit(), -std::numeric_limits<float>::infinity());
    FallScene endless(std::numeric_limits<float>::infinity());
    EXPECT_EQ(endless.physics.FallLimit(), -std::numeric_limits<float>::infinity());
    Rigidbody& ball = endless.Ball("Ball", {25, 0, 0}, false);
    // Three seconds of falling reach about 29 units per second and 44 units down, far past the -11
    // that a depth of 10 would give, so a ball still moving shows that the limit is off.
    endless.Seconds(3.0f);
    EXPECT_FALSE(endless.physics.HasLeftSimulation(ball));
    EXPECT_LT(ball.GetVelocity().y, -25.0f);
}

TEST(FallLimit, ABodyBelowItStopsWhereItIsAndIsNoLongerStepped) {
    FallScene world;
    Rigidbody& ball = world.Ball("Ball", {25, 0, 0}, false);
    world.Seconds(2.0f);  // about 20 units down: past the limit
    ASSERT_TRUE(world.physics.HasLeftSimulation(ball));
    const Vector3 stopped = ball.GetPosition();
    // Falling 11 units from rest gives about 14.7 units per second, or 0.29 per 0.02 s tick, which
    // fits inside the 0.5 allowed below.
    EXPECT_LT(stopped.y, world.physics.FallLimit());
    // Gone one tick after crossing: it got no further than a tick's fall below the limit.
    EXPECT_GT(stopped.y, world.physics.FallLimit() - 0.5f);
    EXPECT_EQ(ball.GetVelocity(), Vector3(0.0f));
    world.Seconds(1.0f);
    EXPECT_EQ(ball.GetPosition(), stopped);
    EXPECT_EQ(ball.GetVelocity(), Vector3(0.0f));
    // Pushes do not move it either.
    ball.AddForce({0, 0, 50}, ForceMode::VelocityChange);
    ball.WakeUp();
    world.Ticks(3);
    EXPECT_EQ(ball.GetPosition(), stopped);
}

TEST(FallLimit, ABodyThatLeftIsNeitherMetNorFoundByQueries) {
    FallScene world;
    Rigidbody& first = world.Ball("First", {25, 0, 0}, false);
    world.Seconds(2.0f);
    ASSERT_TRUE(world.physics.HasLeftSimulation(first));
    const Vector3 stopped = first.GetPosition();
    // A second ball dropped straight onto it passes through without a contact.
    Rigidbody& second = world.Ball("Second", {25, stopped.y + 3.0f, 0}, false);
    auto& counter = second.GetGameObject().AddComponent<ContactCounter>();
    world.Seconds(1.0f);
    // The balls would touch at a centre distance of 1. The first stopped less than 0.5 under the
    // limit, so the second would still be above the limit then, and zero contacts cannot come from
    // it having left too early.
    EXPECT_EQ(counter.contacts, 0);
    EXPECT_TRUE(world.physics.HasLeftSimulation(second));
    EXPECT_EQ(first.GetPosition(), stopped);
    EXPECT_TRUE(world.physics.SphereCastAll(stopped + Vector3(0, 5, 0), 0.5f, {0, -1, 0}, 10.0f)
                    .empty());
}

TEST(FallLimit, BodiesAboveItAndKinematicBodiesAreUntouched) {
    FallScene world;
    // Falling, but not yet at the limit: it keeps gaining speed under gravity.
    Rigidbody& falling = world.Ball("Falling", {25, 0, 0}, false);
    // Resting on the floor.
    Rigidbody& resting = world.Ball("Resting", {0, 0.5f, 0}, false);
    // Kinematic, placed below the limit: it still follows its transform.
    Rigidbody& mover = world.Ball("Mover", {-25, -40, 0}, true);
    // One second of falling covers about 4.9 units, so the falling ball is still well above -11
    // while the mover at -40 is far below it.
    world.Seconds(1.0f);
    EXPECT_FALSE(world.physics.HasLeftSimulation(falling));
    EXPECT_NEAR(falling.GetVelocity().y, -9.81f, 0.2f);
    EXPECT_FALSE(world.physics.HasLeftSimulation(resting));
    EXPECT_NEAR(Height(resting), 0.5f, 0.02f);
    mover.MovePosition({-25, -41, 0});
    world.Ticks(2);
    EXPECT_FALSE(world.physics.HasLeftSimulation(mover));
    EXPECT_NEAR(Height(mover), -41.0f, 1e-4f);
}

TEST(FallLimit, ABodyPlacedBackAboveItIsSimulatedAgain) {
    struct Case {
        const char* name;
        void (*bringBack)(Rigidbody&);
    };
    const Case cases[] = {
        {"placed by code", [](Rigidbody& body) { body.SetPosition({0, 3, 0}); }},
        {"made kinematic and dynamic again at a new spot",
         [](Rigidbody& body) {
             // The transform is changed while the body is kinematic, when the body follows its
             // transform, and it becomes dynamic from the new spot.
             body.SetKinematic(true);
             body.GetTransform().SetPosition({0, 3, 0});
             body.SetKinematic(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FallScene world;
        Rigidbody& ball = world.Ball("Ball", {25, 0, 0}, false);
        world.Seconds(2.0f);
        ASSERT_TRUE(world.physics.HasLeftSimulation(ball));
        c.bringBack(ball);
        world.Seconds(2.0f);
        EXPECT_FALSE(world.physics.HasLeftSimulation(ball));
        // It fell onto the floor and rests there: contacts work again.
        EXPECT_NEAR(ball.GetPosition().x, 0.0f, 0.01f);
        EXPECT_NEAR(Height(ball), 0.5f, 0.02f);
    }
}

TEST(PhysicsSettings, OutOfRangeValuesAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PhysicsSettings bad[] = {
        {0.0f, 0.5f}, {-5.0f, 0.5f}, {nan, 0.5f}, {10.0f, 0.0f}, {10.0f, -1.0f},
        {10.0f, nan}, {10.0f, 2.5f},
    };
    for (const PhysicsSettings& settings : bad) {
        SCOPED_TRACE(testing::Message() << settings.fallDepth << " / " << settings.sleepTime);
        EXPECT_THROW(PhysicsWorld::CheckSettings(settings), std::invalid_argument);
        PhysicsTestScene world;
        EXPECT_THROW(world.physics.SetSettings(settings), std::invalid_argument);
        // A refused call must leave the earlier settings in place; sleepTime still has the default
        // of a fresh world.
        EXPECT_EQ(world.physics.GetSettings().sleepTime, PhysicsSettings{}.sleepTime);
    }
    // The accepted sleep time of 2 and the refused 2.5 bracket the upper bound. An infinite depth
    // is valid although NaN is not.
    EXPECT_NO_THROW(PhysicsWorld::CheckSettings({20.0f, 2.0f}));
    EXPECT_NO_THROW(PhysicsWorld::CheckSettings({std::numeric_limits<float>::infinity(), 0.1f}));
}

TEST(SleepTime, ARestingBodySleepsAfterTheWorldsSleepTime) {
    for (float sleepTime : {0.2f, 0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(sleepTime);
        PhysicsTestScene world;
        world.physics.SetSettings({FallDepth, sleepTime});
        world.Floor();
        Rigidbody& ball = world.Ball("Ball", {0, 0.5f, 0}, false);
        int ticks = 0;
        // The tick cap, 10 seconds at 0.02 s each, ends the loop if the ball never sleeps, and the
        // upper bound below then fails.
        while (!ball.IsSleeping() && ticks < 500) {
            world.Ticks(1);
            ++ticks;
        }
        const float asleepAfter = ticks * 0.02f;
        EXPECT_GE(asleepAfter, sleepTime);
        EXPECT_LE(asleepAfter, sleepTime + 0.1f);
    }
}

TEST(SleepTime, MotionStartsTheWaitAgain) {
    PhysicsTestScene world;
    world.physics.SetSettings({FallDepth, 0.5f});
    world.Floor();
    Rigidbody& ball = world.Ball("Ball", {0, 0.5f, 0}, false);
    world.Seconds(0.4f);
    ball.SetVelocity({1, 0, 0});
    world.Ticks(1);
    ball.SetVelocity({0, 0, 0});
    ball.SetAngularVelocity({0, 0, 0});
    // Over 0.8 s have passed in total by the end of this wait, more than the sleep time of 0.5,
    // but only 0.4 since the motion. The further 0.2 s make it 0.6.
    world.Seconds(0.4f);
    EXPECT_FALSE(ball.IsSleeping());
    world.Seconds(0.2f);
    EXPECT_TRUE(ball.IsSleeping());
}

TEST(SleepTime, ABodyRestingAgainstAStillKinematicBodySleeps) {
    PhysicsTestScene world;
    world.physics.SetSettings({FallDepth, 0.5f});
    world.Floor();
    // The pin's near side is at 0.64 - 0.15 = 0.49 and the ball reaches to 0.5, so the two touch
    // from the start.
    Rigidbody& wall = world.Pin("Wall", {0.64f, 0, 0}, true);
    Rigidbody& ball = world.Ball("Ball", {0, 0.5f, 0}, false);
    ball.SetVelocity({1, 0, 0});  // rolls into the kinematic pin and stops against it
    world.Seconds(2.0f);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_FALSE(wall.IsSleeping());  // kinematic bodies never read as asleep
    EXPECT_EQ(wall.GetVelocity(), Vector3(0.0f));

    // Moved again, the kinematic pin wakes the ball and pushes it away.
    for (int i = 0; i < 10; ++i) {
        // Steps of 0.02 per 0.02 s tick make a speed of -1. After ten of them the near side is at
        // 0.29, so a ball pushed ahead of it has its centre near -0.21.
        wall.GetTransform().Translate({-0.02f, 0, 0});
        world.Ticks(1);
    }
    EXPECT_NEAR(wall.GetVelocity().x, -1.0f, 0.05f);
    EXPECT_FALSE(ball.IsSleeping());
    EXPECT_LT(ball.GetPosition().x, -0.1f);
}

TEST(SleepTime, BodiesOnAStaticColliderThatMovesAwayWakeAndFall) {
    PhysicsTestScene world;
    world.physics.SetSettings({FallDepth, 0.5f});
    // The shelf's top is at 4.5 + 0.5 = 5, where a ball of radius 0.5 rests with its centre at
    // 5.5.
    GameObject& shelf = world.StaticBox("Shelf", {0, 4.5f, 0}, {2, 1, 2});
    Rigidbody& ball = world.Ball("Ball", {0, 5.5f, 0}, false);
    world.Floor();
    world.Seconds(1.5f);
    ASSERT_TRUE(ball.IsSleeping());

    // The new place is clear of the ball, and half a second of falling covers about 1.2 units, to
    // roughly 4.3.
    shelf.GetTransform().SetPosition({10, 4.5f, 0});
    world.Seconds(0.5f);
    EXPECT_FALSE(ball.IsSleeping());
    EXPECT_LT(ball.GetPosition().y, 5.0f);
}

TEST(PhysicsSettings, IgnoredLayerPairsHoldFromTheStartAndNameRealLayers) {
    PhysicsSettings settings{FallDepth, 0.5f, {{9, 0}, {3, 5}}};
    PhysicsWorld world(settings);
    // The pairs were given as 9, 0 and 3, 5 and are asked for in reverse, so the order within a
    // pair does not matter.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(0, 9));
    EXPECT_TRUE(world.GetIgnoreLayerCollision(5, 3));
    EXPECT_FALSE(world.GetIgnoreLayerCollision(9, 8));
    for (const std::pair<int, int>& wrong : {std::pair{32, 0}, std::pair{0, -1}}) {
        settings.ignoredLayerPairs = {wrong};
        EXPECT_THROW(PhysicsWorld::CheckSettings(settings), std::invalid_argument);
    }
}
