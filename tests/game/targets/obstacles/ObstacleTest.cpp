/*
 * Checks how obstacles answer a hit: a solid one only pulses, a light one is pushed once and
 * passes the hit to what stands on it, and a thrown one is pushed again with each hit. The box
 * cast that finds the things above a crate is tested by itself first. Pushes are read as
 * velocities before any tick runs, so they equal impulse divided by mass with no gravity in them.
 */
#include <gtest/gtest.h>

#include "game/targets/obstacles/BoxCaster.h"
#include "game/targets/obstacles/LightObstacle.h"
#include "game/targets/obstacles/Obstacle.h"
#include "game/targets/obstacles/ThrowObstacle.h"
#include "tests/game/targets/TargetsTestScene.h"

using namespace Engine;
using Sdk::HapticsDevice;
using TargetsTest::TargetsTestScene;
using ThrowingTest::StubTarget;

namespace {

/// A crate of 2 × 1 × 2 standing on the floor, as the light obstacle template builds it.
Bowling::LightObstacle& AddCrate(TargetsTestScene& world, const Vector3& position) {
    GameObject& crate = world.scene.CreateGameObject("Crate");
    crate.GetTransform().SetPosition(position);
    crate.BeginConstruction();
    auto& body = crate.AddComponent<Rigidbody>();
    body.SetMass(5.0f);
    body.SetKinematic(true);
    auto& box = crate.AddComponent<BoxCollider>();
    box.SetSize({2, 1, 2});
    box.SetCenter({0, 0.5f, 0});
    crate.AddComponent<Bowling::BoxCaster>();
    auto& light = crate.AddComponent<Bowling::LightObstacle>();
    light.mainRigidbody = &body;
    light.mainCollider = &box;
    light.forceCoefficient = 0.5f;
    light.additionalForce = {0, 5, 0};
    crate.FinishConstruction();
    return light;
}

}  // namespace

// The cast reports colliders and not targets, so one target can appear more than once and callers
// have to reckon with duplicates. A collider on a child counts for the target above it in the
// hierarchy, and a collider without a target is left out.
TEST(BoxCaster, ListsTheHittablesAboveItOncePerColliderInHitOrder) {
    TargetsTestScene world;
    // A target with two colliders on a child, a plain box, and a target on another layer.
    StubTarget& near = world.AddTarget(Bowling::HittableType::Skittle, {0, 2, 0});
    GameObject& part = world.scene.CreateGameObject("Part", &near.GetTransform());
    part.GetTransform().SetLocalPosition({0, 1, 0});
    part.AddComponent<BoxCollider>();
    world.scene.CreateGameObject("Plain").AddComponent<BoxCollider>();
    world.scene.Find("Plain")->GetTransform().SetPosition({0, 5, 0});
    StubTarget& hidden = world.AddTarget(Bowling::HittableType::Skittle, {0, 7, 0});
    hidden.GetGameObject().SetLayer(9);
    StubTarget& far = world.AddTarget(Bowling::HittableType::Obstacle, {0, 9, 0});

    GameObject& caster = world.scene.CreateGameObject("Caster");
    auto& box = caster.AddComponent<Bowling::BoxCaster>();
    // Layer 9 holds the hidden target at y = 7, which would otherwise come between the two others.
    box.layerMask = LayerMask::All().Without(9);
    const auto found = box.Cast({0, 0, 0}, {0.4f, 0.1f, 0.4f}, Math::Up(), Math::Identity());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Hittable.Get(), &near);
    EXPECT_EQ(found[1].Hittable.Get(), &near);
    EXPECT_EQ(found[2].Hittable.Get(), &far);
    // The target's centre is at y = 2 and the contact at 1.5, so HitPoint is a point on the
    // surface and not the target's position.
    EXPECT_NEAR(found[0].HitPoint.y, 1.5f, 0.05f) << "where the box first touches the target";
}

// The wall has no Rigidbody or collider, so Hit has to manage without either.
TEST(Obstacle, ASolidObstacleOnlyPulsesHeavily) {
    TargetsTestScene world;
    GameObject& wall = world.scene.CreateGameObject("Wall");
    wall.GetTransform().SetPosition({1, 0, 3});
    auto& obstacle = wall.AddComponent<Bowling::Obstacle>();
    EXPECT_EQ(obstacle.HittableType(), Bowling::HittableType::Obstacle);
    EXPECT_EQ(obstacle.Position(), Vector3(1, 0, 3));
    obstacle.Hit({0, 0.5f, 2}, {0, 0, 20});
    EXPECT_EQ(world.Pulses(HapticsDevice::Impact::Heavy), 1);
    EXPECT_EQ(world.Pulses(HapticsDevice::Impact::Light), 0);
}

TEST(LightObstacle, HitTwiceItPushesAndPassesOnOnceAndThePinOnItFalls) {
    TargetsTestScene world;
    world.AddFloor();
    // The top of the crate is at y = 1 and reaches from x = -1 to 1. The first pin stands on it at
    // x = 0.6, while the one at x = 3 is well clear.
    Bowling::LightObstacle& crate = AddCrate(world, {0, 0, 0});
    // Off the crate's middle, as pins on crates stand: the blast from below tips it over.
    Bowling::Skittle& pin = world.AddPin({0.6f, 1.0f, 0});
    Bowling::Skittle& aside = world.AddPin({3, 0, 0});
    int pinHits = 0;
    auto counted = pin.OnHitted.Subscribe([&] { ++pinHits; });
    world.Frames(1);

    crate.Hit({0, 0.5f, -1}, {0, 0, 20});
    Rigidbody& body = *crate.mainRigidbody;
    EXPECT_FALSE(body.IsKinematic());
    // Impulse (0, 0, 20) × 0.5 + (0, 5, 0) on a body of mass 5.
    EXPECT_NEAR(glm::distance(body.GetVelocity(), Vector3(0, 1, 2)), 0.0f, 1e-3f);
    crate.Hit({0, 0.5f, -1}, {0, 0, 20});
    // Without the guard, a second impulse would have doubled this to (0, 2, 4).
    EXPECT_NEAR(glm::distance(body.GetVelocity(), Vector3(0, 1, 2)), 0.0f, 1e-3f);

    EXPECT_TRUE(crate.Hitted());
    EXPECT_EQ(pinHits, 1) << "the pin on the crate was hit through the pass-on";
    EXPECT_FALSE(aside.isCollided) << "a pin beside the crate is not above it";
    // The crate's pulse and the pin's.
    EXPECT_EQ(world.Pulses(HapticsDevice::Impact::Light), 2);

    // The pin gets time to topple before CheckFall begins, and the wait after it lets the check
    // finish; checkVelocity is false again once it has.
    world.Seconds(2.5f);
    pin.CheckFall();
    world.Seconds(3.0f);
    EXPECT_FALSE(pin.checkVelocity);
    EXPECT_TRUE(pin.IsFall()) << "the ball never touched it, yet it fell";
}

TEST(ThrowObstacle, EveryHitPushesThePropAndHidesItsDecorations) {
    TargetsTestScene world;
    GameObject& prop = world.scene.CreateGameObject("Cart");
    prop.BeginConstruction();
    auto& body = prop.AddComponent<Rigidbody>();
    body.SetMass(2.0f);
    body.SetKinematic(true);
    // Gravity starts switched off, so the check after the hit proves that Hit turns it on.
    body.SetUseGravity(false);
    prop.AddComponent<BoxCollider>();
    GameObject& flowers = world.scene.CreateGameObject("Flowers", &prop.GetTransform());
    auto& thrown = prop.AddComponent<Bowling::ThrowObstacle>();
    thrown.mainRigidbody = &body;
    thrown.forceCoefficient = 0.1f;
    thrown.additionalForce = {0, 4, 0};
    thrown.needToHideObjects = {&flowers};
    prop.FinishConstruction();
    EXPECT_EQ(thrown.HittableType(), Bowling::HittableType::ThrowObstacle);

    // The impulse is (0, 0, 20) × 0.1 + (0, 4, 0) = (0, 4, 2), which on a mass of 2 gives the
    // velocity (0, 2, 1).
    thrown.Hit({0, 0, -0.5f}, {0, 0, 20});
    EXPECT_FALSE(flowers.IsActiveSelf());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(body.UsesGravity());
    EXPECT_NEAR(glm::distance(body.GetVelocity(), Vector3(0, 2, 1)), 0.0f, 1e-3f);
    thrown.Hit({0, 0, -0.5f}, {0, 0, 20});  // no guard: pushed again
    EXPECT_NEAR(glm::distance(body.GetVelocity(), Vector3(0, 4, 2)), 0.0f, 1e-3f);
    // One pulse for each of the two hits: the haptics have no guard here either.
    EXPECT_EQ(world.Pulses(HapticsDevice::Impact::Light), 2);
}
