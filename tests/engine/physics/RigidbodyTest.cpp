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
    PhysicsTestScene world;
    world.Floor();
    Rigidbody& pin = world.Pin("Pin", {0, 0, 0}, true);
    world.Ticks(1);
    pin.SetKinematic(false);
    pin.AddForceAtPosition({0, 0, 3}, {0, 1.1f, 0}, ForceMode::Impulse);
    world.Seconds(0.5f);
    EXPECT_GT(glm::length(pin.GetVelocity()), 0.1f);  // it really was knocked

    world.Seconds(4.0f);
    const Vector3 v = pin.GetVelocity();
    EXPECT_LT(std::abs(v.x), 0.01f);
    EXPECT_LT(std::abs(v.y), 0.01f);
    EXPECT_LT(std::abs(v.z), 0.01f);
    EXPECT_GT(Math::Angle(pin.GetTransform().Up(), Math::Up()), 60.0f);  // it fell over
}
