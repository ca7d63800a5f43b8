/*
 * Checks the rotation conventions and the transform hierarchy: which way positive angles turn, how
 * local poses combine into world poses, and what reparenting keeps. World values are read through
 * the parent chain, so a change to any ancestor must show in the next read. Parenting also carries
 * activity and scene membership, which the last tests cover. Expected positions are worked out by
 * hand from scale first, then rotation, then translation.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Compares by component with a small tolerance, since rotations by 90 degrees leave rounding
// errors in floats.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct AxisCase {
    // Becomes part of the generated test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    Vector3 euler;
    Vector3 local;
    Vector3 turned;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const AxisCase& c, std::ostream* out) {
    *out << c.name;
}

class EulerAxes : public testing::TestWithParam<AxisCase> {};

}  // namespace

// x right, y up, z forward: a positive yaw turns forward to the right, a positive pitch tips
// it down, a positive roll turns right into up.
TEST_P(EulerAxes, TurnTheWayTheWorldAxesSay) {
    const AxisCase& c = GetParam();
    ExpectNear(Math::Euler(c.euler) * c.local, c.turned);
}

// The combined cases tell the orders apart. With roll first, right turns to up and the yaw about y
// leaves it there; with yaw first it would end up pointing back. In the last case the pitch takes
// up to forward, and the yaw then takes forward to right.
INSTANTIATE_TEST_SUITE_P(
    Math, EulerAxes,
    testing::Values(AxisCase{"Yaw", {0, 90, 0}, Math::Forward(), Math::Right()},
                    AxisCase{"Pitch", {90, 0, 0}, Math::Forward(), Math::Down()},
                    AxisCase{"Roll", {0, 0, 90}, Math::Right(), Math::Up()},
                    // z first, then x, then y: the roll stays about the object's own forward.
                    AxisCase{"RollThenYaw", {0, 90, 90}, Math::Right(), Math::Up()},
                    AxisCase{"PitchThenYaw", {90, 90, 0}, Math::Forward(), Math::Down()},
                    AxisCase{"YawThenPitchOfUp", {90, 90, 0}, Math::Up(), Math::Right()}),
    [](const testing::TestParamInfo<AxisCase>& param) { return param.param.name; });

TEST(Math, EulerAnglesReadBackInTheirOwnRangeAndLookRotationFacesItsTarget) {
    const Vector3 angles[] = {{10, 20, 30}, {350, 5, 270}, {0, 180, 0}, {45, 300, 0}};
    for (const Vector3& a : angles) {
        const Vector3 back = Math::ToEuler(Math::Euler(a));
        // Equal rotations, not equal numbers: x past 90 has a second spelling.
        const Quaternion q1 = Math::Euler(a);
        const Quaternion q2 = Math::Euler(back);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // the absolute value accepts both.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-5f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // A direction halfway between forward and right gives a plain turn about y, so up must stay
    // up.
    const Quaternion look = Math::LookRotation({1, 0, 1});
    ExpectNear(look * Math::Forward(), Math::Normalized({1, 0, 1}));
    ExpectNear(look * Math::Up(), Math::Up());
}

TEST(Transform, WorldPoseComposesThroughTheParentChain) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    Transform& parent = scene.CreateGameObject("Parent").GetTransform();
    Transform& child = scene.CreateGameObject("Child", &parent).GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2.0f));
    child.SetLocalPosition({0, 0, 1});

    ExpectNear(child.GetPosition(), {12, 0, 0});  // one forward, doubled, turned right
    ExpectNear(child.Forward(), Math::Right());
    ExpectNear(child.GetLossyScale(), Vector3(2.0f));
    // The inverse undoes the steps in reverse: (12, 0, 0) less (10, 0, 0) is (2, 0, 0), turned
    // back to (0, 0, 2) and halved to (0, 0, 1).
    ExpectNear(parent.InverseTransformPoint(child.GetPosition()), child.GetLocalPosition());

    // The offset from the parent is (0, 4, 0); the yaw leaves it alone and the scale of 2 halves
    // it to (0, 2, 0).
    child.SetPosition({10, 4, 0});
    ExpectNear(child.GetLocalPosition(), {0, 2, 0});
    // The constructor takes w first, so this is no rotation in the world. Locally it has to cancel
    // the parent's 90 degrees, and -90 reads back as 270.
    child.SetRotation(Quaternion(1, 0, 0, 0));
    ExpectNear(child.GetLocalEulerAngles(), {0, 270, 0});
    // The step is two world units: the parent's scale does not double it.
    child.Translate({0, 0, 2});
    ExpectNear(child.GetPosition(), {10, 4, 2});
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalOneAsAsked) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    Transform& holder = scene.CreateGameObject("Holder").GetTransform();
    holder.SetPosition({5, 0, 0});
    holder.SetLocalScale(Vector3(0.5f));
    Transform& kept = scene.CreateGameObject("Kept").GetTransform();
    Transform& local = scene.CreateGameObject("Local").GetTransform();
    kept.SetPosition({1, 2, 3});
    local.SetPosition({1, 2, 3});

    // Keeping the world pose means new local values: a world scale of 1 under a holder of 0.5
    // needs a local scale of 2.
    kept.SetParent(&holder);
    local.SetParent(&holder, false);
    ExpectNear(kept.GetPosition(), {1, 2, 3});
    ExpectNear(kept.GetLossyScale(), Vector3(1.0f));
    ExpectNear(local.GetLocalPosition(), {1, 2, 3});
    // The untouched local (1, 2, 3) is halved to (0.5, 1, 1.5) and moved by the holder's 5 along
    // x.
    ExpectNear(local.GetPosition(), {5.5f, 1, 1.5f});

    kept.SetParent(nullptr);
    ExpectNear(kept.GetPosition(), {1, 2, 3});
    EXPECT_EQ(holder.GetChildCount(), 1);
    // Holder and Kept are roots again; Local is still a child.
    EXPECT_EQ(scene.GetRootGameObjects().size(), 2u);
}

TEST(Transform, AWorldPoseReadEarlierFollowsEveryLaterMoveAboveIt) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    Transform& root = scene.CreateGameObject("Root").GetTransform();
    Transform& middle = scene.CreateGameObject("Middle", &root).GetTransform();
    Transform& leaf = scene.CreateGameObject("Leaf", &middle).GetTransform();
    Transform& other = scene.CreateGameObject("Other").GetTransform();
    other.SetPosition({0, 100, 0});
    leaf.SetLocalPosition({0, 0, 1});
    ExpectNear(leaf.GetPosition(), {0, 0, 1});  // read, and so remembered, before each move

    root.SetPosition({3, 0, 0});
    ExpectNear(leaf.GetPosition(), {3, 0, 1});
    // The leaf's one unit forward now points right, so it stands at 3 + 1 = 4 on x; the root's
    // scale below makes that 3 + 2 = 5.
    middle.SetLocalEulerAngles({0, 90, 0});
    ExpectNear(leaf.GetPosition(), {4, 0, 0});
    root.SetLocalScale(Vector3(2.0f));
    ExpectNear(leaf.GetPosition(), {5, 0, 0});
    // Local values are kept and the root no longer counts: its offset of 3 and its doubling both
    // vanish, leaving (1, 0, 0) on top of the new parent at height 100.
    middle.SetParent(&other, false);
    ExpectNear(leaf.GetPosition(), {1, 100, 0});
    other.Translate({0, -100, 0});
    ExpectNear(leaf.GetPosition(), {1, 0, 0});
    ExpectNear(leaf.InverseTransformPoint({1, 0, 0}), {0, 0, 0});
}

TEST(Transform, HierarchyRefusesCyclesFindsByPathAndCarriesActivity) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& body = scene.CreateGameObject("Body");
    GameObject& arm = scene.CreateGameObject("Arm", &body.GetTransform());
    GameObject& hand = scene.CreateGameObject("Hand", &arm.GetTransform());

    body.GetTransform().SetParent(&hand.GetTransform());  // would make a loop: ignored
    EXPECT_EQ(body.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(body.GetTransform().Find("Arm/Hand"), &hand.GetTransform());
    EXPECT_EQ(body.GetTransform().Find("Arm/Foot"), nullptr);
    EXPECT_EQ(scene.Find("Body/Arm/Hand"), &hand);
    EXPECT_EQ(&hand.GetTransform().GetRoot(), &body.GetTransform());

    GameObject& shelf = scene.CreateGameObject("Shelf");
    shelf.SetActive(false);
    // Activity follows the new chain at once, two levels down, though neither Arm nor Hand was
    // switched off.
    arm.GetTransform().SetParent(&shelf.GetTransform());
    EXPECT_FALSE(hand.IsActiveInHierarchy());
    arm.GetTransform().SetParent(&body.GetTransform());
    EXPECT_TRUE(hand.IsActiveInHierarchy());
}

TEST(Transform, ParentingIntoAnotherSceneMovesTheObjectThere) {
    Runtime runtime;
    Scene& first = runtime.CreateScene("First");
    Scene& second = runtime.CreateScene("Second");
    GameObject& ball = first.CreateGameObject("Ball");
    GameObject& marker = first.CreateGameObject("Marker", &ball.GetTransform());
    GameObject& rack = second.CreateGameObject("Rack");
    ball.GetTransform().SetParent(&rack.GetTransform());
    // The whole subtree changes scene, so the child marker must report the new one too.
    EXPECT_EQ(&ball.GetScene(), &second);
    EXPECT_EQ(&marker.GetScene(), &second);
    EXPECT_TRUE(first.GetAllGameObjects().empty());

    runtime.DontDestroyOnLoad(marker);  // moves its whole root along
    // Rack, Ball and Marker left this scene with the call above, so unloading it must not destroy
    // them.
    runtime.UnloadScene(second);
    EXPECT_EQ(runtime.GetPersistentScene().Find("Rack/Ball/Marker"), &marker);
}
