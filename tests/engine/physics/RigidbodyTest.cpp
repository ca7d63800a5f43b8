#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/physics/PhysicsTestScene.h"

using namespace Engine;
using PhysicsTest::PhysicsTestScene;

namespace {

// A free-floating cube of mass 2 (gravity off) far from everything.
struct FloatingCube : PhysicsTestScene {
    Rigidbody& body;
    FloatingCube() : body(MakeCube()) {}
    Rigidbody& MakeCube() {
        GameObject& cube = Object("Cube", {0, 10, 0});
        cube.AddComponent<BoxCollider>();
        Rigidbody& rb = cube.AddComponent<Rigidbody>();
        rb.SetMass(2.0f);
        rb.SetUseGravity(false);
        rb.SetAngularDrag(0.0f);
        return rb;
    }
};

void ExpectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(RigidbodyForces, EachModeChangesVelocityByItsRule) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // for a push of 10 on a body of mass 2 over one 0.02 s tick
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        FloatingCube world;
        world.body.AddForce({10, 0, 0}, c.mode);
        world.Ticks(1);
        ExpectVectorNear(world.body.GetVelocity(), {c.expectedSpeed, 0, 0}, 1e-4f);
        ExpectVectorNear(world.body.GetAngularVelocity(), {0, 0, 0}, 1e-5f);
        // The force acts once: the next tick keeps the speed.
        world.Ticks(1);
        EXPECT_NEAR(world.body.GetVelocity().x, c.expectedSpeed, 1e-4f);
    }
}

TEST(RigidbodyForces, ForceOffTheCentreAlsoSpins) {
    FloatingCube world;
    world.body.AddForceAtPosition({0, 0, 10}, {0.5f, 10, 0}, ForceMode::Impulse);
    world.Ticks(1);
    EXPECT_NEAR(world.body.GetVelocity().z, 5.0f, 1e-3f);
    // A push along +z on the +x side turns the cube about -y.
    EXPECT_LT(world.body.GetAngularVelocity().y, -1.0f);
}

TEST(RigidbodyForces, KinematicBodiesIgnoreForces) {
    FloatingCube world;
    world.body.SetKinematic(true);
    world.body.AddForce({10, 0, 0}, ForceMode::VelocityChange);
    world.Ticks(2);
    EXPECT_EQ(world.body.GetPosition(), Vector3(0, 10, 0));
}

TEST(RigidbodyExplosion, StrengthFallsOffLinearlyFromTheNearestColliderPoint) {
    struct Case {
        const char* name;
        float centreX;  // blast centre on the x axis; the cube's near face is at x = -0.5
        float radius;
        float expectedImpulse;
    };
    const Case cases[] = {
        {"touching the face", -0.5f, 4.0f, 100.0f},
        {"a quarter of the radius away", -1.5f, 4.0f, 75.0f},
        {"three quarters away", -3.5f, 4.0f, 25.0f},
        {"just beyond the radius", -4.6f, 4.0f, 0.0f},
        {"radius zero is full strength anywhere", -20.0f, 0.0f, 100.0f},
    };
    for (const Case& c : cases) {
        FloatingCube world;
        world.body.GetTransform().SetPosition({0, 0, 0});
        world.body.AddExplosionForce(100.0f, {c.centreX, 0, 0}, c.radius, 0.0f, ForceMode::Impulse);
        world.Ticks(1);
        // Mass 2: the speed is half the impulse, straight away from the centre.
        ExpectVectorNear(world.body.GetVelocity(), {c.expectedImpulse / 2.0f, 0, 0}, 0.02f);
    }
}

TEST(RigidbodyExplosion, PushesAtTheNearestPointSoAnOffCentreBlastAlsoSpins) {
    FloatingCube world;
    world.body.GetTransform().SetPosition({0, 0, 0});
    // Level with the upper part of the near face: P = (-0.5, 0.4, 0), pushed along +x.
    world.body.AddExplosionForce(100.0f, {-2.0f, 0.4f, 0}, 0.0f, 0.0f, ForceMode::Impulse);
    world.Ticks(1);
    ExpectVectorNear(world.body.GetVelocity(), {50.0f, 0, 0}, 0.02f);
    // Torque (0, 0.4, 0) x (100, 0, 0) = (0, 0, -40) over the cube's inertia 2 x 1 / 6.
    ExpectVectorNear(world.body.GetAngularVelocity(), {0, 0, -40.0f / (2.0f / 6.0f)}, 0.5f);

    FloatingCube level;
    level.body.GetTransform().SetPosition({0, 0, 0});
    level.body.AddExplosionForce(100.0f, {-2.0f, 0, 0}, 0.0f, 0.0f, ForceMode::Impulse);
    level.Ticks(1);
    ExpectVectorNear(level.body.GetAngularVelocity(), {0, 0, 0}, 1e-3f);
}

TEST(RigidbodyExplosion, InsideTheBodyThePushStartsAtTheCentre) {
    FloatingCube world;
    world.body.GetTransform().SetPosition({0, 0, 0});
    // Centre inside the cube, off its middle: P is the centre itself, distance 0.
    world.body.AddExplosionForce(100.0f, {0, 0.25f, 0}, 5.0f, 1.0f, ForceMode::Impulse);
    world.Ticks(1);
    ExpectVectorNear(world.body.GetVelocity(), {0, 50.0f, 0}, 0.02f);
}

TEST(RigidbodyExplosion, UpwardModifierTiltsThePushUpwards) {
    struct Case {
        float upwardsModifier;
        float expectedUpOverSide;  // P is 1.5 to the side of the centre, at the same height
    };
    const Case cases[] = {{0.0f, 0.0f}, {1.5f, 1.0f}, {3.0f, 2.0f}};
    for (const Case& c : cases) {
        FloatingCube world;
        world.body.GetTransform().SetPosition({0, 0, 0});
        world.body.AddExplosionForce(100.0f, {-2.0f, 0, 0}, 0.0f, c.upwardsModifier,
                                     ForceMode::Impulse);
        world.Ticks(1);
        const Vector3 v = world.body.GetVelocity();
        EXPECT_NEAR(glm::length(v), 50.0f, 0.05f);
        EXPECT_NEAR(v.y / v.x, c.expectedUpOverSide, 1e-3f);
    }
}

TEST(RigidbodyState, MassMustBePositive) {
    FloatingCube world;
    EXPECT_THROW(world.body.SetMass(0.0f), std::invalid_argument);
    EXPECT_THROW(world.body.SetMass(-1.0f), std::invalid_argument);
    EXPECT_EQ(world.body.GetMass(), 2.0f);
}

TEST(RigidbodyState, GravityFlagDecidesWhetherABodyFalls) {
    PhysicsTestScene world;
    Rigidbody& falling = world.Ball("Falling", {0, 10, 0}, false);
    Rigidbody& floating = world.Ball("Floating", {5, 10, 0}, false);
    floating.SetUseGravity(false);
    world.Seconds(1.0f);
    // Free fall for one second: about 4.9 down, and the speed of g.
    EXPECT_NEAR(falling.GetPosition().y, 10.0f - 4.9f, 0.15f);
    EXPECT_NEAR(falling.GetVelocity().y, -9.81f, 0.05f);
    EXPECT_EQ(floating.GetPosition(), Vector3(5, 10, 0));
}

TEST(RigidbodySync, KinematicBodyFollowsItsTransformWithTheSpeedOfTheMove) {
    PhysicsTestScene world;
    Rigidbody& mover = world.Ball("Mover", {0, 5, 0}, true);
    world.Ticks(1);
    mover.GetTransform().SetPosition({0.1f, 5, 0});
    world.Ticks(1);
    ExpectVectorNear(mover.GetVelocity(), {5.0f, 0, 0}, 1e-3f);
    EXPECT_EQ(mover.GetPosition(), Vector3(0.1f, 5, 0));
    // Queries see it at the new place.
    EXPECT_EQ(world.physics.OverlapSphere({0.1f, 5, 0}, 0.1f).size(), 1u);
}

TEST(RigidbodySync, DynamicBodyWritesItsTransformAndIsTeleportedByCode) {
    PhysicsTestScene world;
    world.Floor();
    Rigidbody& ball = world.Ball("Ball", {0, 3, 0}, false);
    world.Ticks(10);
    const float fallen = ball.GetTransform().GetPosition().y;
    EXPECT_LT(fallen, 3.0f);

    ball.GetTransform().SetPosition({4, 3, 0});
    world.Ticks(1);
    EXPECT_NEAR(ball.GetPosition().x, 4.0f, 1e-4f);
    EXPECT_GT(ball.GetPosition().y, 2.9f);  // moved by code, not snapped back
}

TEST(RigidbodySync, APushRightAfterATeleportActsWhereTheBodyNowIs) {
    FloatingCube world;
    world.Ticks(1);
    world.body.GetTransform().SetPosition({3, 0, 0});  // moved by code, no tick since
    world.body.SetAngularVelocity({0, 1, 0});
    world.body.SetVelocity({1, 0, 0});
    // Material one unit in front of the new centre moves with the spin: (0,1,0) x (0,0,1).
    ExpectVectorNear(world.body.GetPointVelocity({3, 0, 1}), {2, 0, 0}, 1e-4f);

    world.body.SetAngularVelocity({0, 0, 0});
    world.body.AddForceAtPosition({0, 0, 10}, {3, 0, 0}, ForceMode::Impulse);
    world.Ticks(1);
    ExpectVectorNear(world.body.GetAngularVelocity(), {0, 0, 0}, 1e-4f);
    EXPECT_NEAR(world.body.GetVelocity().z, 5.0f, 1e-3f);
}

TEST(RigidbodySync, SwitchingKinematicOffKeepsTheBodyWhereItIs) {
    PhysicsTestScene world;
    world.Floor();
    Rigidbody& pin = world.Pin("Pin", {0, 0, 0}, true);
    world.Ticks(3);
    pin.GetTransform().SetPosition({2, 0, 1});  // the kinematic pin is moved by code
    world.Ticks(1);
    pin.SetKinematic(false);
    world.Ticks(1);
    ExpectVectorNear(pin.GetPosition(), {2, 0, 1}, 0.01f);
    EXPECT_LT(glm::length(pin.GetVelocity()), 0.3f);  // no fling from the kinematic move
}

TEST(RigidbodySync, MoveRotationTurnsAKinematicBodyAtTheNextTick) {
    PhysicsTestScene world;
    Rigidbody& turner = world.Ball("Turner", {0, 5, 0}, true);
    world.Ticks(1);
    const Quaternion target = Math::AngleAxis(90.0f, Math::Up());
    turner.MoveRotation(target);
    EXPECT_EQ(turner.GetRotation(), Math::Identity());
    world.Ticks(1);
    EXPECT_NEAR(glm::dot(turner.GetRotation(), target), 1.0f, 1e-5f);
    // A quarter turn in 0.02 s about +y.
    EXPECT_NEAR(turner.GetAngularVelocity().y, Math::Pi / 2.0f / 0.02f, 0.5f);
}

TEST(RigidbodySettle, AKnockedPinComesToRestWithinAFewSeconds) {
    struct Case {
        const char* name;
        float impulse;  // along +z, near the top of the pin
        bool fallsOver;
    };
    const Case cases[] = {
        {"knocked over", 3.0f, true},
        {"rocked but left standing", 0.08f, false},
    };
    for (const Case& c : cases) {
        PhysicsTestScene world;
        world.Floor();
        Rigidbody& pin = world.Pin("Pin", {0, 0, 0}, true);
        world.Ticks(1);
        pin.SetKinematic(false);
        pin.AddForceAtPosition({0, 0, c.impulse}, {0, 1.1f, 0}, ForceMode::Impulse);
        world.Ticks(5);
        EXPECT_GT(glm::length(pin.GetAngularVelocity()), 0.1f) << c.name;  // it really moved

        // Every axis of the speed drops under a small limit within a few seconds and stays.
        float restedAt = -1.0f;
        for (int tick = 0; tick < 250; ++tick) {
            world.Ticks(1);
            const Vector3 v = pin.GetVelocity();
            const bool still =
                std::abs(v.x) < 0.01f && std::abs(v.y) < 0.01f && std::abs(v.z) < 0.01f;
            if (!still) restedAt = -1.0f;
            if (still && restedAt < 0.0f) restedAt = static_cast<float>(tick) * 0.02f;
        }
        EXPECT_GE(restedAt, 0.0f) << c.name;
        EXPECT_LT(restedAt, 4.0f) << c.name;
        EXPECT_EQ(Math::Angle(pin.GetTransform().Up(), Math::Up()) > 30.0f, c.fallsOver) << c.name;
    }
}
