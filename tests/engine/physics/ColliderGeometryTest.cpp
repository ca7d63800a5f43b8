/*
 * Checks collider shapes in world space, sphere overlap queries and the reading of layer masks
 * from JSON. Shapes builds one sphere, box and capsule whose transforms are moved, scaled and
 * turned, and the geometry tests compare closest points and bounds with values worked out by hand.
 * The overlap test uses a scene of its own with a compound body, and the mask test needs no scene
 * at all, just a load context that finds nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tests/engine/physics/PhysicsTestScene.h"

using namespace Engine;
using PhysicsTest::PhysicsTestScene;

namespace {

void ExpectVectorNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Three shapes at (10, 0, 0), scaled by 2 and (for the box and capsule) turned 90 degrees
// about z, so scale, rotation and centre offsets all matter.
struct Shapes : PhysicsTestScene {
    GameObject& Make(const std::string& name) {
        GameObject& object = Object(name, {10, 0, 0});
        object.GetTransform().SetLocalScale(Vector3(2.0f));
        object.GetTransform().SetRotation(Math::AngleAxis(90.0f, {0, 0, 1}));
        return object;
    }
    // Each collider is made by a lambda that runs while Shapes is constructed. The base class is
    // complete by then, so Make can already add objects to the scene.
    SphereCollider& sphere = [this]() -> SphereCollider& {
        auto& s = Make("Sphere").AddComponent<SphereCollider>();
        s.SetRadius(0.5f);       // world radius 1
        s.SetCenter({0, 1, 0});  // local +y is world -x after the turn: centre (8, 0, 0)
        return s;
    }();
    BoxCollider& box = [this]() -> BoxCollider& {
        auto& b = Make("Box").AddComponent<BoxCollider>();
        // Size (1, 2, 0.5) times scale 2 is (2, 4, 1); the quarter turn swaps x and y to (4, 2,
        // 1), and half of that is the extent to each side of the centre.
        b.SetSize({1, 2, 0.5f});  // world half size along world axes: x 2, y 1, z 0.5
        return b;
    }();
    CapsuleCollider& capsule = [this]() -> CapsuleCollider& {
        auto& c = Make("Capsule").AddComponent<CapsuleCollider>();
        c.SetRadius(0.25f);  // world radius 0.5
        c.SetHeight(2.0f);   // world length 4 along local y = world -x: caps at x 8.5 and 11.5
        return c;
    }();
};

}  // namespace

TEST(ColliderGeometry, ClosestPointFollowsScaleRotationAndCentre) {
    Shapes shapes;
    struct Case {
        const char* name;
        const Collider* collider;
        Vector3 query;
        Vector3 expected;
    };
    // Outside points go to the nearest surface point and inside points come back unchanged. The
    // box spans x 8 to 12 and y -1 to 1, so (20, 20, 0) clamps to (12, 1, 0). The capsule's inner
    // segment ends at x 11.5, and its radius of 0.5 brings the tip to 12.
    const Case cases[] = {
        {"sphere outside", &shapes.sphere, {8, 5, 0}, {8, 1, 0}},
        {"sphere inside stays", &shapes.sphere, {8.2f, 0.3f, 0}, {8.2f, 0.3f, 0}},
        {"box face", &shapes.box, {10, 0, 3}, {10, 0, 0.5f}},
        {"box corner", &shapes.box, {20, 20, 0}, {12, 1, 0}},
        {"box inside stays", &shapes.box, {11.5f, -0.5f, 0}, {11.5f, -0.5f, 0}},
        {"capsule side", &shapes.capsule, {10, 4, 0}, {10, 0.5f, 0}},
        {"capsule end", &shapes.capsule, {20, 0, 0}, {12, 0, 0}},
    };
    for (const Case& c : cases)
        ExpectVectorNear(c.collider->ClosestPoint(c.query), c.expected, c.name);
}

TEST(ColliderGeometry, BoundsEncloseTheWorldShape) {
    Shapes shapes;
    struct Case {
        const char* name;
        const Collider* collider;
        Vector3 min;
        Vector3 max;
    };
    // Bounds are axis-aligned in the world, after the turn: the sphere is centred on x 8, not on
    // its object at x 10, and the capsule is long in x although its local axis is y.
    const Case cases[] = {
        {"sphere", &shapes.sphere, {7, -1, -1}, {9, 1, 1}},
        {"box", &shapes.box, {8, -1, -0.5f}, {12, 1, 0.5f}},
        {"capsule", &shapes.capsule, {8, -0.5f, -0.5f}, {12, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        const Bounds bounds = c.collider->GetBounds();
        ExpectVectorNear(bounds.Min(), c.min, std::string(c.name) + " min");
        ExpectVectorNear(bounds.Max(), c.max, std::string(c.name) + " max");
    }
}

TEST(ColliderGeometry, SizesMustNotBeNegative) {
    Shapes shapes;
    EXPECT_THROW(shapes.sphere.SetRadius(-1.0f), std::invalid_argument);
    EXPECT_THROW(shapes.box.SetSize({1, -1, 1}), std::invalid_argument);
    EXPECT_THROW(shapes.capsule.SetHeight(-0.1f), std::invalid_argument);
    // Directions are the axes 0, 1 and 2. A bad axis throws out_of_range, unlike a negative size.
    EXPECT_THROW(shapes.capsule.SetDirection(3), std::out_of_range);
}

TEST(OverlapSphere, FindsEachOverlappingColliderOnceOnEveryLayerByDefault) {
    PhysicsTestScene world;
    GameObject& body = world.Object("Body", {0, 0, 0});
    body.AddComponent<Rigidbody>().SetKinematic(true);
    body.AddComponent<SphereCollider>().SetRadius(0.5f);
    world.Object("Arm", {0.8f, 0, 0}, &body.GetTransform())
        .AddComponent<SphereCollider>()
        .SetRadius(0.3f);
    world.StaticBox("Far", {5, 0, 0}, {1, 1, 1});
    world.StaticBox("Other layer", {-0.9f, 0, 0}, {1, 1, 1}).SetLayer(9);

    // The query covers x -0.5 to 1.1. The box on layer 9 ends at x -0.4 and so overlaps by 0.1,
    // while Far starts at 4.5.
    const auto all = world.physics.OverlapSphere({0.3f, 0, 0}, 0.8f);
    std::vector<std::string> names;
    for (Collider* collider : all) names.push_back(collider->GetGameObject().GetName());
    // Sorted so the test does not depend on the order in which the query returns its hits.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Arm", "Body", "Other layer"}));

    const auto masked =
        world.physics.OverlapSphere({0.3f, 0, 0}, 0.8f, LayerMask::All().Without(9));
    EXPECT_EQ(masked.size(), 2u);
    // A child collider reports its body's object as the object hit.
    const auto arm = std::find_if(
        all.begin(), all.end(), [](Collider* c) { return c->GetGameObject().GetName() == "Arm"; });
    ASSERT_NE(arm, all.end());
    EXPECT_EQ(&(*arm)->GetHitObject(), &body);
    EXPECT_EQ((*arm)->GetAttachedRigidbody(), body.GetComponent<Rigidbody>());
}

namespace {
// Resolves no object, asset or template, which is enough here because a layer mask refers to none
// of them.
struct NoFileContext : LoadContext {
    GameObject* ResolveObject(const std::string&) override { return nullptr; }
    std::shared_ptr<Asset> LoadAsset(const std::string&, const std::type_info&) override {
        return nullptr;
    }
    std::shared_ptr<const Template> LoadTemplate(const std::string&) override { return nullptr; }
    const std::string& FileName() const override { return name; }
    std::string name = "Test.json";
};
}  // namespace

TEST(LayerMaskField, ReadsBitsOrLayerListsAndRejectsOtherLayers) {
    struct Case {
        const char* json;
        std::uint32_t expected;
    };
    // A plain number is taken as the raw bits, a list as layer numbers: 256 is layer 8 alone, and
    // [0, 8] gives 1 + 256 = 0x101. -1 sets all 32 bits.
    const Case cases[] = {{"-1", 0xFFFFFFFFu}, {"256", 256u}, {"[0, 8]", 0x101u}, {"[]", 0u}};
    NoFileContext context;
    for (const Case& c : cases) {
        LayerMask mask = LayerMask::None();
        FieldCodec<LayerMask>::Read(Json::parse(c.json), mask, context);
        EXPECT_EQ(mask.value, c.expected) << c.json;
    }
    // Layers run from 0 to 31, so -1 is fine as raw bits above but not as an entry in a list.
    // Layer names are not accepted.
    for (const char* bad : {"[32]", "[-1]", "\"Default\""}) {
        LayerMask mask;
        EXPECT_THROW(FieldCodec<LayerMask>::Read(Json::parse(bad), mask, context), ResourceError)
            << bad;
    }
    EXPECT_TRUE(LayerMask::Of({0, 8}).Contains(8));
    EXPECT_FALSE(LayerMask::Of({0, 8}).Contains(7));
    // Shifting a 32-bit value by 32 is undefined in C++, so layer 32 needs a range check and
    // cannot be left to the shift.
    EXPECT_FALSE(LayerMask::All().Contains(32));
}
