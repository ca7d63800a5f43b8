/*
 * Checks how the set of colliders in the physics world follows changes to the objects that carry
 * them. Each test builds a small scene, alters an object or one of its components, and then asks
 * the world again with sphere casts or overlaps. Changes to enabling, activity and size are
 * queried at once, while the tests that destroy something run ticks before they look.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestScene.h"

using namespace Engine;
using PhysicsTest::PhysicsTestScene;

namespace {

size_t HitsAlongZ(PhysicsTestScene& world) {
    // The sphere travels from z = -5 to z = 5 through the origin, where the box is placed.
    return world.physics.SphereCastAll({0, 0, -5}, 0.1f, {0, 0, 1}, 10.0f).size();
}

}  // namespace

TEST(PhysicsLifecycle, CollidersJoinTheBodyAboveThemWhateverTheOrderTheyAppear) {
    PhysicsTestScene world;
    GameObject& root = world.Object("Root", {0, 0, 0});
    GameObject& child = world.Object("Child", {0, 0, 1}, &root.GetTransform());
    child.AddComponent<BoxCollider>();  // static until a body appears above it
    EXPECT_EQ(world.physics.SphereCastAll({0, 0, -5}, 0.1f, {0, 0, 1}, 10.0f)[0].gameObject,
              &child);

    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    root.AddComponent<SphereCollider>().SetRadius(0.3f);
    const auto hits = world.physics.SphereCastAll({0, 0, -5}, 0.1f, {0, 0, 1}, 10.0f);
    ASSERT_EQ(hits.size(), 2u);
    // Both hits name the root, although the box sits on the child, because a hit reports the
    // object of the body that the collider belongs to. The sphere's near side at -0.3 comes before
    // the box face at 0.5.
    EXPECT_EQ(hits[0].gameObject, &root);
    EXPECT_EQ(hits[1].gameObject, &root);
    EXPECT_EQ(body.GetColliders().size(), 2u);
    // The centre of mass sits between the sphere and the heavier unit box.
    EXPECT_GT(body.GetWorldCenterOfMass().z, 0.5f);
    EXPECT_LT(body.GetWorldCenterOfMass().z, 1.0f);

    // The body moves its child collider along.
    body.SetVelocity({1, 0, 0});
    world.Seconds(1.0f);
    EXPECT_NEAR(child.GetTransform().GetPosition().x, 1.0f, 0.01f);
}

TEST(PhysicsLifecycle, DisabledDestroyedAndInactiveCollidersLeaveTheWorld) {
    PhysicsTestScene world;
    GameObject& box = world.StaticBox("Box", {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(HitsAlongZ(world), 1u);

    box.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(HitsAlongZ(world), 0u);
    box.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(HitsAlongZ(world), 1u);

    box.SetActive(false);
    EXPECT_EQ(HitsAlongZ(world), 0u);
    box.SetActive(true);
    EXPECT_EQ(HitsAlongZ(world), 1u);

    box.Destroy();
    world.Ticks(1);
    EXPECT_EQ(HitsAlongZ(world), 0u);
}

TEST(PhysicsLifecycle, DestroyingABodyMidContactIsSafeAndItsCollidersStop) {
    struct DestroyOnContact : Component {
        void OnCollisionEnter(const Collision&) override { GetGameObject().Destroy(); }
    };
    PhysicsTestScene world;
    world.Floor();
    Rigidbody& ball = world.Ball("Ball", {0, 1, 0}, false);
    ball.GetGameObject().AddComponent<DestroyOnContact>();
    Rigidbody& other = world.Ball("Other", {3, 1, 0}, false);
    world.Seconds(1.0f);
    EXPECT_EQ(world.scene.Find("Ball"), nullptr);
    EXPECT_NEAR(other.GetPosition().y, 0.5f, 0.02f);                       // the rest goes on
    // The probe spans heights 0.2 to 0.8, clear of the floor's top at 0, so only the ball could be
    // found.
    EXPECT_TRUE(world.physics.OverlapSphere({0, 0.5f, 0}, 0.3f).empty());  // the ball is gone
}

TEST(PhysicsLifecycle, RemovingTheBodyLeavesItsCollidersStatic) {
    PhysicsTestScene world;
    Rigidbody& body = world.Ball("Ball", {0, 0, 0}, true);
    // This destroys the component alone; the object and its sphere collider remain.
    body.Destroy();
    world.Ticks(1);
    const auto hits = world.physics.SphereCastAll({0, 0, -5}, 0.1f, {0, 0, 1}, 10.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].rigidbody, nullptr);
    EXPECT_EQ(hits[0].gameObject->GetName(), "Ball");
}

TEST(PhysicsLifecycle, ResizingAColliderReshapesItsBody) {
    PhysicsTestScene world;
    Rigidbody& ball = world.Ball("Ball", {0, 0, 0}, true);
    // The probe spans heights 1.4 to 1.6, beyond a radius of 0.5 but inside a radius of 2, and no
    // tick runs between the queries.
    EXPECT_EQ(world.physics.OverlapSphere({0, 1.5f, 0}, 0.1f).size(), 0u);
    ball.GetGameObject().GetComponent<SphereCollider>()->SetRadius(2.0f);
    EXPECT_EQ(world.physics.OverlapSphere({0, 1.5f, 0}, 0.1f).size(), 1u);
    ball.GetGameObject().GetComponent<SphereCollider>()->SetTrigger(true);
    // The final false leaves triggers out of the result.
    EXPECT_EQ(world.physics.OverlapSphere({0, 1.5f, 0}, 0.1f, LayerMask::All(), false).size(), 0u);
}
