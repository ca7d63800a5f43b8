/*
 * Tests a humanoid figure loaded from a template, from its bone and joint layout to its collapse
 * into a ragdoll. The figure starts with its bones kinematic, and the tests either check it in
 * that state, carry it by its root or switch the bones to dynamic. For the collapse, joint anchors
 * are recorded before the switch and compared afterwards to see that the joints held. A separate
 * test hangs a single ball on a joint with no connected body.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/resources/Resources.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace Engine;
using PhysicsTest::PhysicsTestScene;

namespace {

// The designer figure on a floor, loaded through the resources like a stage would.
struct Figure : PhysicsTestScene {
    Resources& resources =
        runtime.AddModule(std::make_unique<Resources>(runtime, LARKSPINDLE_ASSETS_DIR));
    GameObject* root = nullptr;
    std::vector<Rigidbody*> bones;

    Figure() {
        // Types are registered before the template is loaded, so that the physics components named
        // in it can be created.
        RegisterPhysicsTypes(resources.GetTypeRegistry());
        Floor();
        root = &resources.Instantiate(*resources.LoadTemplate("Figures/Humanoid"));
        // The pointers are collected once and stay owned by the figure's objects.
        bones = root->GetComponentsInChildren<Rigidbody>();
    }
    // Throws when the name is not found, so callers never get a null and a misspelt name fails the
    // test.
    Rigidbody& Bone(const std::string& name) const {
        for (Rigidbody* bone : bones) {
            if (bone->GetGameObject().GetName() == name) return *bone;
        }
        throw std::runtime_error("no bone " + name);
    }
};

// Where a joint's anchor sits on each of its two bodies, to see that joints hold together.
struct AnchorWatch {
    Joint* joint;
    Vector3 onConnected;  // the anchor in the connected body's local space at the start
    // Takes both anchors to world space and measures the distance. The joint must have a connected
    // body, since the pointer is used unchecked.
    float Gap() const {
        const Vector3 own = joint->GetTransform().TransformPoint(joint->GetAnchor());
        const Vector3 other = joint->GetConnectedBody()->GetTransform().TransformPoint(onConnected);
        return glm::length(own - other);
    }
};

}  // namespace

TEST(HumanoidFigure, HasElevenKinematicCapsuleBonesJoinedToTheirParents) {
    Figure figure;
    const std::set<std::string> expectedBones{"Pelvis",    "Head",      "MiddleSpine", "LeftArm",
                                              "LeftElbow", "RightArm",  "RightElbow",  "LeftHips",
                                              "LeftKnee",  "RightHips", "RightKnee"};
    std::set<std::string> names;
    for (Rigidbody* bone : figure.bones) {
        names.insert(bone->GetGameObject().GetName());
        EXPECT_TRUE(bone->IsKinematic()) << bone->GetGameObject().GetName();
        EXPECT_NE(bone->GetGameObject().GetComponent<CapsuleCollider>(), nullptr);
    }
    EXPECT_EQ(names, expectedBones);

    // Every bone but the pelvis hangs on the bone above it: hinges at elbows and knees.
    const std::map<std::string, std::string> hinges{{"LeftElbow", "LeftArm"},
                                                    {"RightElbow", "RightArm"},
                                                    {"LeftKnee", "LeftHips"},
                                                    {"RightKnee", "RightHips"}};
    for (Rigidbody* bone : figure.bones) {
        const std::string name = bone->GetGameObject().GetName();
        Joint* joint = bone->GetGameObject().GetComponent<Joint>();
        if (name == "Pelvis") {
            EXPECT_EQ(joint, nullptr);
            continue;
        }
        ASSERT_NE(joint, nullptr) << name;
        // Looks only at the direct parent object, so an extra object between two bones would fail
        // the check.
        Rigidbody* parentBone =
            bone->GetTransform().GetParent()->GetGameObject().GetComponent<Rigidbody>();
        EXPECT_EQ(joint->GetConnectedBody(), parentBone) << name;
        const bool isHinge = dynamic_cast<HingeJoint*>(joint) != nullptr;
        EXPECT_EQ(isHinge, hinges.count(name) > 0) << name;
        EXPECT_EQ(dynamic_cast<ConeTwistJoint*>(joint) != nullptr, !isHinge) << name;
    }
}

TEST(HumanoidFigure, StandsStillWhileKinematic) {
    Figure figure;
    figure.Seconds(1.0f);
    EXPECT_NEAR(figure.Bone("Head").GetPosition().y, 1.7f, 1e-5f);
    EXPECT_NEAR(figure.Bone("LeftKnee").GetPosition().y, 0.45f, 1e-5f);
    for (Rigidbody* bone : figure.bones) {
        // The pelvis has no joint; every other bone's joint must be simulated even while both its
        // bodies are kinematic.
        EXPECT_TRUE(bone->GetGameObject().GetComponent<Joint>() == nullptr ||
                    bone->GetGameObject().GetComponent<Joint>()->IsSimulated());
    }
}

TEST(HumanoidFigure, CollapsesIntoAConnectedRagdollWhenSwitchedToDynamic) {
    Figure figure;
    figure.Ticks(1);
    std::vector<AnchorWatch> anchors;
    for (Joint* joint : figure.root->GetComponentsInChildren<Joint>()) {
        const Vector3 anchor = joint->GetTransform().TransformPoint(joint->GetAnchor());
        // Stored in the connected body's space, the point moves with that body, so a later gap
        // means the joint gave way.
        anchors.push_back(
            {joint, joint->GetConnectedBody()->GetTransform().InverseTransformPoint(anchor)});
    }
    // Eleven bones less the pelvis.
    ASSERT_EQ(anchors.size(), 10u);

    // The switch comes before the push because kinematic bodies ignore forces.
    for (Rigidbody* bone : figure.bones) bone->SetKinematic(false);
    figure.Bone("MiddleSpine").AddForce({0, 0, 40}, ForceMode::Impulse);
    figure.Seconds(4.0f);

    EXPECT_LT(figure.Bone("Head").GetPosition().y, 0.6f);  // it fell down
    for (Rigidbody* bone : figure.bones) {
        EXPECT_GT(bone->GetPosition().y, -0.05f) << bone->GetGameObject().GetName();
    }
    for (const AnchorWatch& watch : anchors) {
        EXPECT_LT(watch.Gap(), 0.05f) << watch.joint->GetGameObject().GetName();
    }
}

TEST(Joint, WithoutAConnectedBodyHoldsItsBodyToTheWorld) {
    PhysicsTestScene world;
    Rigidbody& bob = world.Ball("Bob", {1, 5, 0}, false);
    // Relative to the ball at (1, 5, 0), this anchor is the point (0, 5, 0) in the world.
    bob.GetGameObject().AddComponent<ConeTwistJoint>().SetAnchor({-1, 0, 0});
    world.Seconds(2.0f);
    // Swinging on a rod of length 1 about (0, 5, 0) instead of falling.
    EXPECT_NEAR(glm::length(bob.GetPosition() - Vector3(0, 5, 0)), 1.0f, 0.05f);
    // The lowest point of the swing is y = 4; a free fall of 2 s would end near -14.6.
    EXPECT_GT(bob.GetPosition().y, 3.9f);
}

TEST(HumanoidFigure, KinematicBonesFollowTheFigureWhenItIsCarried) {
    Figure figure;
    figure.Ticks(1);
    figure.root->GetTransform().SetPosition({5, 0, 0});  // a mover carries the figure
    figure.Ticks(1);
    const auto hits = figure.physics.SphereCastAll({5, 1.75f, -3}, 0.05f, {0, 0, 1}, 6.0f);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].rigidbody, &figure.Bone("Head"));
    // Five units in one 0.02 s tick is 250 units per second.
    EXPECT_GT(figure.Bone("Head").GetVelocity().x, 100.0f);  // it swept along with the move
}
