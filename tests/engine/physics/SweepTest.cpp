/*
 * Checks what the sweep queries of the physics world report: which colliders, in what order, at
 * what distance, and with which body. The plain SphereCastAll and BoxCastAll tests build small
 * scenes whose distances can be worked out by hand. The QueryFilters tests run a query once
 * without filters, narrow that result down in plain code, and demand the same hits from the
 * filtered query. The unfiltered result is therefore checked first, since the comparisons lean on
 * it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTestScene.h"

using namespace Engine;
using PhysicsTest::PhysicsTestScene;

namespace {

// Counts hits under the name of the object they report, so objects that share a name fall
// together. A name that was not hit has no entry at all, which means comparing whole maps also
// proves that nothing else was found.
std::map<std::string, int> CountByObject(const std::vector<RaycastHit>& hits) {
    std::map<std::string, int> counts;
    for (const RaycastHit& hit : hits) ++counts[hit.gameObject->GetName()];
    return counts;
}

// A target of three boxes (one on the body's object, two on children) and a plain box behind
// it, both in the way of a sweep along +z.
struct TwoTargets : PhysicsTestScene {
    // The base scene is complete before these members are initialised, so they can call its
    // helpers. The constructor body runs last and can add components to objects that already
    // exist.
    GameObject& triple = Object("Triple", {0, 0, 5});
    GameObject& single = StaticBox("Single", {0, 0, 10}, {1, 1, 1});
    TwoTargets() {
        triple.AddComponent<Rigidbody>().SetKinematic(true);
        triple.AddComponent<BoxCollider>().SetSize({1, 1, 0.2f});
        // The children are placed in world coordinates, at z 5.5 and 6.0. With a depth of 0.2 the
        // three plates have their front faces at 4.9, 5.4 and 5.9.
        for (float z : {0.5f, 1.0f}) {
            GameObject& part = Object("Part", {0, 0, 5 + z}, &triple.GetTransform());
            part.AddComponent<BoxCollider>().SetSize({1, 1, 0.2f});
        }
    }
};

}  // namespace

TEST(SphereCastAll, ReportsEveryColliderOfEveryTargetWithItsBodyObject) {
    TwoTargets world;
    const auto hits = world.physics.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 20.0f);

    // Stops the test here on a wrong count, because the lines below index four hits.
    ASSERT_EQ(hits.size(), 4u);
    const std::map<std::string, int> expected{{"Triple", 3}, {"Single", 1}};
    EXPECT_EQ(CountByObject(hits), expected);
    // In order of distance, the front faces at 4.9, 5.4, 5.9 and 9.5 minus the radius.
    const float fronts[] = {4.9f, 5.4f, 5.9f, 9.5f};
    // The distance is how far the sphere's centre travels, so the radius comes off: 4.9 - 0.25 =
    // 4.65 for the first plate. The point lies on the face that was touched, so there the radius
    // does not count. The normal faces back against the sweep.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(hits[i].distance, fronts[i] - 0.25f, 0.02f) << i;
        EXPECT_NEAR(hits[i].point.z, fronts[i], 0.02f) << i;
        EXPECT_NEAR(hits[i].normal.z, -1.0f, 0.01f) << i;
    }
    // The three plates share one reported object, so the collider is what tells their hits apart.
    EXPECT_NE(hits[0].collider, hits[1].collider);
    EXPECT_NE(hits[1].collider, hits[2].collider);
    // The second plate belongs to a child, yet its hit names the rigidbody of the parent. A plain
    // static box has none, hence the null pointer for the last hit.
    EXPECT_EQ(hits[1].rigidbody, world.triple.GetComponent<Rigidbody>());
    EXPECT_EQ(hits[3].rigidbody, nullptr);
    EXPECT_EQ(&hits[3].collider->GetGameObject(), &world.single);
}

TEST(SphereCastAll, StopsAtItsDistance) {
    TwoTargets world;
    // The limit is on the travel of the centre, not on how far the sphere's surface reaches. At
    // 5.2 the surface gets to 5.45, past the second face at 5.4 but short of the third at 5.9.
    const auto hits = world.physics.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 5.2f);
    // The second plate is met after 5.15, the third only after 5.65.
    EXPECT_EQ(CountByObject(hits), (std::map<std::string, int>{{"Triple", 2}}));
}

TEST(SphereCastAll, ReportsCollidersTouchedAtTheStartFirstWithDistanceZero) {
    PhysicsTestScene world;
    world.StaticBox("Around", {0, 0, 0}, {2, 2, 2});
    world.StaticBox("Ahead", {0, 0, 5}, {1, 1, 1});
    // Off the centre of the surrounding box, so that a hit point equal to the origin cannot be
    // mistaken for the box's position or for a zeroed vector.
    const Vector3 origin{0.2f, 0, 0};

    const auto hits = world.physics.SphereCastAll(origin, 0.25f, {0, 0, 1}, 10.0f);

    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->GetName(), "Around");
    EXPECT_EQ(hits[0].distance, 0.0f);
    // A collider touched at the start has no point of first contact along the path, so the query
    // gives the sweep's own origin.
    EXPECT_EQ(hits[0].point, origin);
    EXPECT_EQ(hits[1].gameObject->GetName(), "Ahead");
    // The front face is at 4.5, and 4.5 - 0.25 = 4.25.
    EXPECT_NEAR(hits[1].distance, 4.25f, 0.02f);
}

TEST(SphereCastAll, WithoutDistanceFindsOnlyWhatItTouches) {
    PhysicsTestScene world;
    // This box begins at z 0.2 and the sphere reaches 0.25, so they overlap by 0.05 without any
    // movement.
    world.StaticBox("Touched", {0, 0, 0.7f}, {1, 1, 1});
    world.StaticBox("Ahead", {0, 0, 5}, {1, 1, 1});
    // With no distance to travel, a zero direction is accepted and the sweep comes down to an
    // overlap test at the start.
    const auto hits = world.physics.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 0}, 0.0f);
    EXPECT_EQ(CountByObject(hits), (std::map<std::string, int>{{"Touched", 1}}));
}

TEST(SphereCastAll, LayerMaskAndTriggerSwitchLeaveCollidersOut) {
    struct Case {
        const char* name;
        LayerMask mask;
        bool includeTriggers;
        std::map<std::string, int> expected;
    };
    // The trigger box keeps the default layer, so the mask for layer 0 finds it too unless
    // triggers are switched off. An empty map expects no hit.
    const Case cases[] = {
        {"all", LayerMask::All(), true, {{"Default", 1}, {"Eight", 1}, {"Trigger", 1}}},
        {"layer 8 only", LayerMask::Of({8}), true, {{"Eight", 1}}},
        {"default layer only", LayerMask::Of({0}), true, {{"Default", 1}, {"Trigger", 1}}},
        {"no triggers", LayerMask::All(), false, {{"Default", 1}, {"Eight", 1}}},
        {"nothing", LayerMask::None(), true, {}},
    };
    for (const Case& c : cases) {
        // A new scene for every case, so that layers and trigger flags are set on fresh objects.
        PhysicsTestScene world;
        world.StaticBox("Default", {0, 0, 3}, {1, 1, 0.2f});
        world.StaticBox("Eight", {0, 0, 5}, {1, 1, 0.2f}).SetLayer(8);
        GameObject& trigger = world.StaticBox("Trigger", {0, 0, 7}, {1, 1, 0.2f});
        trigger.GetComponent<BoxCollider>()->SetTrigger(true);

        const auto hits = world.physics.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 20.0f, c.mask,
                                                      c.includeTriggers);
        EXPECT_EQ(CountByObject(hits), c.expected) << c.name;
    }
}

TEST(SphereCastAll, SeesBodiesWhereTheirTransformsAreNow) {
    PhysicsTestScene world;
    Rigidbody& target = world.Ball("Target", {0, 0, 5}, true);
    // The tick comes before the move and none follows it, so the queries below must pick up the
    // new position by themselves.
    world.Ticks(1);
    target.GetTransform().SetPosition({3, 0, 5});  // moved by code between ticks
    // Both sides matter: the old place has to be empty and the new one occupied, or a stale copy
    // of the body could go unnoticed.
    EXPECT_TRUE(world.physics.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 10.0f).empty());
    EXPECT_EQ(world.physics.SphereCastAll({3, 0, 0}, 0.25f, {0, 0, 1}, 10.0f).size(), 1u);
}

TEST(BoxCastAll, SweepsWithoutLimitAndHonoursItsRotation) {
    PhysicsTestScene world;
    // A post beside the path: a wide box finds it, the same box turned edge-on passes it.
    world.StaticBox("Post", {1.5f, 0, 200}, {0.2f, 1, 0.2f});
    // The post covers x 1.4 to 1.6. Unturned, the box reaches to x 2.0 and must hit it.
    const Vector3 halfExtents{2.0f, 0.5f, 0.1f};

    const auto wide = world.physics.BoxCastAll({0, 0, 0}, halfExtents, {0, 0, 1});
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0].gameObject->GetName(), "Post");
    // The post's near face is at 199.9 and the box's own front is 0.1 ahead of its centre, which
    // leaves 199.8 of travel.
    EXPECT_NEAR(wide[0].distance, 199.8f, 0.05f);

    // A quarter turn about the up axis swaps the x and z extents. The box then reaches only 0.1 to
    // the side, well short of the post at 1.4.
    const Quaternion edgeOn = Math::AngleAxis(90.0f, Math::Up());
    EXPECT_TRUE(world.physics.BoxCastAll({0, 0, 0}, halfExtents, {0, 0, 1}, edgeOn).empty());
}

TEST(BoxCastAll, ReportsWhatTheBoxAlreadyOverlaps) {
    PhysicsTestScene world;
    Rigidbody& resting = world.Pin("Resting", {0, 0.4f, 0}, true);
    world.StaticBox("Above", {0, 5, 0}, {1, 0.2f, 1});
    // The box covers y 0.25 to 0.75 at the start and so already touches the pin. The plate above,
    // with its underside at 4.9, is met on the way.
    const auto hits = world.physics.BoxCastAll({0, 0.5f, 0}, {0.25f, 0.25f, 0.25f}, Math::Up());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].rigidbody, &resting);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].gameObject->GetName(), "Above");
}

namespace {

// A caster's own ball at the origin on layer 8, two boxes around it on layers 0 and 9, and
// ahead along +z a trigger, a body of two boxes on layers 0 and 9 and a far box on layer 9.
struct MixedLayers : PhysicsTestScene {
    // Declared in the order in which they are created. Layers, trigger flag and the body's parts
    // follow in the constructor, once every object stands.
    Rigidbody& self = Ball("Self", {0, 0, 0}, true);
    GameObject& around = StaticBox("Around", {0, 0, 0}, {3, 3, 3});
    GameObject& aroundNine = StaticBox("AroundNine", {0, 0, 0.2f}, {2, 2, 2});
    GameObject& trigger = StaticBox("Trigger", {0, 0, 3}, {1, 1, 0.2f});
    GameObject& compound = Object("Compound", {0, 0, 5});
    GameObject& far = StaticBox("Far", {0, 0, 8}, {1, 1, 0.2f});
    MixedLayers() {
        self.GetGameObject().SetLayer(8);
        aroundNine.SetLayer(9);
        trigger.GetComponent<BoxCollider>()->SetTrigger(true);
        compound.AddComponent<Rigidbody>().SetKinematic(true);
        compound.AddComponent<BoxCollider>().SetSize({1, 1, 0.2f});
        // A child on another layer than its body. Its box must be judged by layer 9 while its hits
        // still name the parent object, which separates the layer rule from the rule for ignored
        // objects.
        GameObject& back = Object("Back", {0, 0, 6}, &compound.GetTransform());
        back.SetLayer(9);
        back.AddComponent<BoxCollider>().SetSize({1, 1, 0.2f});
        far.SetLayer(9);
    }
};

// One row of filter settings. The two ignore flags stand in for object pointers, because the table
// exists before any scene does; IgnoredBy turns them into an object of the scene at hand.
struct FilterCase {
    const char* name;
    LayerMask mask;
    bool includeTriggers;
    bool ignoreSelf;
    bool ignoreCompound;
};

// Of the seven hits of the unfiltered sweep, "layer 9 only" keeps three: AroundNine, the back box
// of Compound, and Far. "Default layer without triggers" keeps two: Around and the front box of
// Compound.
const FilterCase FilterCases[] = {
    {"everything", LayerMask::All(), true, false, false},
    {"all but the ball's layer", LayerMask::All().Without(8), true, false, false},
    {"the caster's own object left out", LayerMask::All(), true, true, false},
    {"layer 9 only", LayerMask::Of({9}), true, false, false},
    {"default layer without triggers", LayerMask::Of({0}), false, false, false},
    {"a body left out by its object", LayerMask::All(), true, false, true},
    {"nothing", LayerMask::None(), true, false, false},
};

// What the query without any filter finds, narrowed down afterwards: the filtered query must
// find exactly that, in that order.
template <class Hit, class ColliderOf>
std::vector<Hit> Narrowed(const std::vector<Hit>& all, const FilterCase& c, const MixedLayers& world,
                          ColliderOf colliderOf) {
    // Copies what passes in the order of the input, so the order of the full result carries over.
    // The accessor lets the same rules serve ray hits and bare collider pointers.
    std::vector<Hit> kept;
    for (const Hit& hit : all) {
        const Collider& collider = colliderOf(hit);
        // The layer is that of the object holding the collider, not that of the body. Under a mask
        // for layer 9 the back box of Compound stays and its front box goes.
        if (!c.mask.Contains(collider.GetGameObject().GetLayer())) continue;
        if (!c.includeTriggers && collider.IsTrigger()) continue;
        // Ignoring goes by the object a hit reports. Leaving out Compound therefore removes both
        // of its boxes, the one on the child included.
        const GameObject& object = collider.GetHitObject();
        if (c.ignoreSelf && &object == &world.self.GetGameObject()) continue;
        if (c.ignoreCompound && &object == &world.compound) continue;
        kept.push_back(hit);
    }
    return kept;
}

// A query takes a single object to ignore, so if both flags were set the caster would win. No row
// of the table sets both.
const GameObject* IgnoredBy(const FilterCase& c, const MixedLayers& world) {
    if (c.ignoreSelf) return &world.self.GetGameObject();
    if (c.ignoreCompound) return &world.compound;
    return nullptr;
}

// Compares without tolerance, since a filter may drop hits but must not change the numbers of
// those that remain. A wrong count returns from this helper alone, and the caller goes on with its
// next case.
void ExpectSameHits(const std::vector<RaycastHit>& actual, const std::vector<RaycastHit>& expected,
                    const char* name) {
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].collider, expected[i].collider) << name << " hit " << i;
        EXPECT_EQ(actual[i].distance, expected[i].distance) << name << " hit " << i;
        EXPECT_EQ(actual[i].point, expected[i].point) << name << " hit " << i;
        EXPECT_EQ(actual[i].normal, expected[i].normal) << name << " hit " << i;
    }
}

}  // namespace

TEST(QueryFilters, SphereSweepsFindWhatTheUnfilteredSweepFindsOnTheirLayersInItsOrder) {
    MixedLayers world;
    const auto all = world.physics.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 20.0f);
    // Start touches first (the ball and the boxes around it), then the rest by distance.
    ASSERT_EQ(all.size(), 7u);
    // The three start touches share distance zero, so their order among themselves is left open
    // here and just their names are counted.
    const std::map<std::string, int> startTouches{{"Self", 1}, {"Around", 1}, {"AroundNine", 1}};
    EXPECT_EQ(CountByObject({all.begin(), all.begin() + 3}), startTouches);
    EXPECT_EQ(all[2].distance, 0.0f);
    const std::vector<std::string> ahead{"Trigger", "Compound", "Compound", "Far"};
    for (size_t i = 0; i < ahead.size(); ++i) {
        EXPECT_EQ(all[3 + i].gameObject->GetName(), ahead[i]) << i;
        EXPECT_GT(all[3 + i].distance, 0.0f) << i;
    }

    for (const FilterCase& c : FilterCases) {
        // The ignored object comes from this scene, and the hits are matched by collider address,
        // so both sweeps have to run in the same world.
        const auto filtered = world.physics.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 20.0f, c.mask,
                                                          c.includeTriggers, IgnoredBy(c, world));
        const auto expected =
            Narrowed(all, c, world, [](const RaycastHit& hit) -> const Collider& { return *hit.collider; });
        ExpectSameHits(filtered, expected, c.name);
    }
}

TEST(QueryFilters, BoxSweepsAndSphereOverlapsNarrowDownTheSameWay) {
    MixedLayers world;
    const Vector3 half{0.3f, 0.3f, 0.3f};
    const auto allBox = world.physics.BoxCastAll({0, 0, 0}, half, {0, 0, 1});
    // The sphere reaches 0.4 from the origin, which takes in the ball and the two boxes around it.
    // The next object ahead begins at 2.9.
    const auto allOverlaps = world.physics.OverlapSphere({0, 0, 0}, 0.4f);
    ASSERT_EQ(allBox.size(), 7u);
    ASSERT_EQ(allOverlaps.size(), 3u);

    for (const FilterCase& c : FilterCases) {
        const GameObject* ignore = IgnoredBy(c, world);
        // Rotation and distance are written out because the filters come after them in the
        // argument list. The reference sweep above leaves them to their defaults.
        const auto box = world.physics.BoxCastAll({0, 0, 0}, half, {0, 0, 1}, Math::Identity(),
                                                  PhysicsWorld::UnlimitedDistance, c.mask,
                                                  c.includeTriggers, ignore);
        ExpectSameHits(box,
                       Narrowed(allBox, c, world,
                                [](const RaycastHit& hit) -> const Collider& { return *hit.collider; }),
                       c.name);
        const auto overlaps =
            world.physics.OverlapSphere({0, 0, 0}, 0.4f, c.mask, c.includeTriggers, ignore);
        // These are vectors of collider pointers, so equality covers both the identity of the
        // colliders and their order.
        EXPECT_EQ(overlaps, Narrowed(allOverlaps, c, world,
                                     [](const Collider* collider) -> const Collider& { return *collider; }))
            << c.name;
    }
}
