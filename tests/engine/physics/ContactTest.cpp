#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/engine/support/AllocationCounter.h"

using namespace Engine;
using PhysicsTest::PhysicsTestScene;

namespace {

// Copies names and numbers out during the call, so the entries can be read after the Collision
// they came from is gone.
struct ContactLog : Component {
    struct Entry {
        std::string other;
        std::string otherTag;
        Vector3 relativeVelocity;
        int contactCount;
        Vector3 firstPoint;
    };
    std::vector<Entry> contacts;
    std::vector<std::string> triggers;

    void OnCollisionEnter(const Collision& collision) override {
        contacts.push_back({collision.gameObject->GetName(), collision.gameObject->GetTag(),
                            collision.relativeVelocity, collision.GetContactCount(),
                            collision.GetContact(0).point});
    }
    void OnTriggerEnter(Collider& other) override {
        // Records the hit object, which is the body's object when the collider belongs to a body,
        // and not necessarily the object holding the collider.
        triggers.push_back(other.GetHitObject().GetName());
    }
};

}  // namespace

TEST(ContactEnter, FiresOncePerPairWithTheOthersTagVelocityAndPoints) {
    PhysicsTestScene world;
    GameObject& floor = world.Floor();
    floor.SetTag("Ground");
    auto& floorLog = floor.AddComponent<ContactLog>();
    Rigidbody& ball = world.Ball("Ball", {0, 1.5f, 0}, false);
    ball.GetGameObject().SetTag("Ball");
    auto& ballLog = ball.GetGameObject().AddComponent<ContactLog>();

    world.Seconds(2.0f);  // falls 1 unit, lands and rests

    ASSERT_EQ(ballLog.contacts.size(), 1u);
    EXPECT_EQ(ballLog.contacts[0].other, "Floor");
    EXPECT_EQ(ballLog.contacts[0].otherTag, "Ground");
    // Falling at about sqrt(2 g h) = 4.4: the floor comes up at the ball.
    EXPECT_NEAR(ballLog.contacts[0].relativeVelocity.y, 4.4f, 0.4f);
    EXPECT_GE(ballLog.contacts[0].contactCount, 1);
    EXPECT_NEAR(ballLog.contacts[0].firstPoint.y, 0.0f, 0.05f);

    ASSERT_EQ(floorLog.contacts.size(), 1u);
    EXPECT_EQ(floorLog.contacts[0].otherTag, "Ball");
    // The relative velocity is the other's minus the receiver's own. The floor is at rest, so the
    // ball sees 0 - (-4.4) = +4.4 and the floor sees -4.4 - 0 = -4.4.
    EXPECT_NEAR(floorLog.contacts[0].relativeVelocity.y, -4.4f, 0.4f);
}

TEST(ContactEnter, CarriesTheSpeedOfTheImpactWhateverTheShape) {
    struct Case {
        const char* name;
        void (*build)(GameObject& body);  // lowest point of the shape 1 below the object
    };
    // Each shape reaches 1 below its object, so from y 2 each falls the same 1 unit and has to
    // report the same speed.
    const Case cases[] = {
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>().SetRadius(1.0f); }},
        {"box",
         [](GameObject& o) {
             o.AddComponent<BoxCollider>().SetSize({1, 2, 1});
         }},
        {"upright capsule",
         [](GameObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.SetRadius(0.2f);
             capsule.SetHeight(2.0f);
         }},
        {"two spheres of one body",
         [](GameObject& o) {
             // The two spheres sit on child objects and join the body that is added to the parent
             // after build returns.
             for (float x : {-0.6f, 0.6f}) {
                 GameObject& part = o.GetScene().CreateGameObject("Part", &o.GetTransform());
                 part.GetTransform().SetLocalPosition({x, 0, 0});
                 part.AddComponent<SphereCollider>().SetRadius(1.0f);
             }
         }},
    };
    for (const Case& c : cases) {
        PhysicsTestScene world;
        world.Floor();
        GameObject& object = world.Object("Dropped", {0, 2.0f, 0});
        c.build(object);
        object.AddComponent<Rigidbody>();
        auto& log = object.AddComponent<ContactLog>();
        world.Seconds(1.5f);  // falls 1 unit onto the floor
        // Holds for the two-sphere body as well: both of its colliders meet the floor, yet its
        // object hears of the floor once.
        ASSERT_EQ(log.contacts.size(), 1u) << c.name;
        // A fall of 1 unit ends at sqrt(2 * 9.81), about 4.43; the tolerance leaves room for the
        // tick in which the contact is found.
        EXPECT_NEAR(log.contacts[0].relativeVelocity.y, std::sqrt(2.0f * 9.81f), 0.4f) << c.name;
    }
}

TEST(ContactEnter, StartsAgainAfterThePairSeparated) {
    PhysicsTestScene world;
    world.Floor();
    Rigidbody& ball = world.Ball("Ball", {0, 0.6f, 0}, false);
    auto& log = ball.GetGameObject().AddComponent<ContactLog>();
    world.Seconds(1.0f);
    ASSERT_EQ(log.contacts.size(), 1u);
    ball.SetVelocity({0, 6, 0});  // hops up and lands again
    // A start at 6 units per second rises about 1.8 and lands after about 1.2 seconds, so the hop
    // is long over by the end.
    world.Seconds(3.0f);
    EXPECT_EQ(log.contacts.size(), 2u);
}

TEST(ContactEnter, NeverBetweenBodiesThatAreNotDynamic) {
    struct Case {
        const char* name;
        bool moverKinematic;
        bool standingKinematic;
        size_t expected;
    };
    const Case cases[] = {
        {"kinematic into kinematic", true, true, 0},
        {"kinematic into dynamic", true, false, 1},
        {"dynamic into kinematic", false, true, 1},
    };
    for (const Case& c : cases) {
        PhysicsTestScene world;
        Rigidbody& standing = world.Ball("Standing", {2, 5, 0}, c.standingKinematic);
        // Without gravity both balls stay at height 5 and nothing but the mover can cause a
        // contact.
        standing.SetUseGravity(false);
        auto& log = standing.GetGameObject().AddComponent<ContactLog>();
        Rigidbody& mover = world.Ball("Mover", {0, 5, 0}, c.moverKinematic);
        mover.SetUseGravity(false);
        // Both kinds of mover cover 0.1 per tick, as a tick is 0.02 seconds. The balls have radius
        // 0.5 and start 2 apart, so they meet after about 10 of the 30 ticks.
        for (int i = 0; i < 30; ++i) {
            if (c.moverKinematic) {
                mover.GetTransform().Translate({0.1f, 0, 0});
            } else {
                // Set again on each tick so that the mover keeps its pace whatever the solver did
                // to it.
                mover.SetVelocity({5, 0, 0});
            }
            world.Ticks(1);
        }
        EXPECT_EQ(log.contacts.size(), c.expected) << c.name;
    }
}

TEST(ContactEnter, PairsThatCanNeverTouchStayOutOfBulletsPairsUntilABodyTurnsDynamic) {
    PhysicsTestScene world;
    world.Floor();
    Rigidbody& pin = world.Pin("Pin", {0, 0, 0}, true);
    auto& log = pin.GetGameObject().AddComponent<ContactLog>();
    world.Pin("Neighbour", {0.2f, 0, 0}, true);  // bounds overlapping the pin's
    world.Ticks(5);
    // Kinematic against static and against kinematic: Bullet need not visit these pairs at all.
    EXPECT_EQ(world.physics.GetBulletWorld().getPairCache()->getNumOverlappingPairs(), 0);

    // Turned dynamic, the pin is paired anew: it stands on the floor and meets its neighbour.
    pin.SetKinematic(false);
    pin.SetVelocity({0.5f, 0, 0});
    world.Seconds(1.0f);
    EXPECT_GT(pin.GetTransform().GetPosition().y, -0.05f) << "it did not sink into the floor";
    EXPECT_GE(world.physics.GetBulletWorld().getPairCache()->getNumOverlappingPairs(), 2);
    std::vector<std::string> met;
    for (const auto& contact : log.contacts) met.push_back(contact.other);
    std::sort(met.begin(), met.end());
    EXPECT_EQ(met, (std::vector<std::string>{"Floor", "Neighbour"}));
}

TEST(ContactEnter, IgnoredLayersPassThroughEachOther) {
    PhysicsTestScene world;
    GameObject& floor = world.Floor();
    floor.SetLayer(3);
    Rigidbody& ball = world.Ball("Ball", {0, 1, 0}, false);
    ball.GetGameObject().SetLayer(5);
    world.physics.IgnoreLayerCollision(5, 3);
    // The pair is symmetric: set as (5, 3), read back as (3, 5).
    EXPECT_TRUE(world.physics.GetIgnoreLayerCollision(3, 5));
    auto& log = ball.GetGameObject().AddComponent<ContactLog>();
    world.Seconds(1.0f);
    EXPECT_TRUE(log.contacts.empty());
    EXPECT_LT(ball.GetPosition().y, -1.0f);  // fell through the floor
    // Layer numbers end at 31.
    EXPECT_THROW(world.physics.IgnoreLayerCollision(32, 0), std::out_of_range);
}

TEST(ContactEnter, CallbacksMayChangeBodies) {
    // A kinematic pin set loose from inside its own contact call, as skittles do.
    struct LooseOnContact : Component {
        std::vector<std::string> others;
        void OnCollisionEnter(const Collision& collision) override {
            others.push_back(collision.gameObject->GetName());
            // Changes the body while contact calls are still being handed out, so that loop must
            // cope with a body turning dynamic under it.
            GetComponent<Rigidbody>()->SetKinematic(false);
        }
    };
    PhysicsTestScene world;
    world.Floor();
    Rigidbody& pin = world.Pin("Pin", {0, 0, 0}, true);
    auto& loose = pin.GetGameObject().AddComponent<LooseOnContact>();
    Rigidbody& ball = world.Ball("Ball", {-2, 0.6f, 0}, false);
    ball.SetVelocity({6, 0, 0});
    world.Seconds(2.0f);
    // The kinematic pin never touched the floor; once loose it lands on it.
    EXPECT_EQ(loose.others, (std::vector<std::string>{"Ball", "Floor"}));
    EXPECT_FALSE(pin.IsKinematic());
    // A lean of more than 30 degrees shows the pin was really knocked over, and did not just
    // change its flag.
    EXPECT_GT(Math::Angle(pin.GetTransform().Up(), Math::Up()), 30.0f);
}

TEST(TriggerEnter, FiresOnceWhenAKinematicBallEnters) {
    PhysicsTestScene world;
    GameObject& zone = world.StaticBox("Zone", {3, 0, 0}, {2, 2, 2});
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    // Kinematic is enough for a trigger: neither side has to be dynamic, unlike for a collision.
    Rigidbody& ball = world.Ball("Ball", {0, 0, 0}, true);
    auto& ballLog = ball.GetGameObject().AddComponent<ContactLog>();

    // The zone spans x 2 to 4 and the ball has radius 0.5, so they overlap while its centre is
    // between 1.5 and 4.5. That is some 30 ticks, for which a single call is expected.
    for (int i = 0; i < 60; ++i) {  // passes right through the zone and out
        ball.GetTransform().Translate({0.1f, 0, 0});
        world.Ticks(1);
        if (i == 5) {
            EXPECT_TRUE(zoneLog.triggers.empty());  // still 1.5 away
        }
    }
    EXPECT_EQ(zoneLog.triggers, std::vector<std::string>{"Ball"});
    EXPECT_EQ(ballLog.triggers, std::vector<std::string>{"Zone"});
    EXPECT_TRUE(zoneLog.contacts.empty());
    EXPECT_TRUE(ballLog.contacts.empty());
}

TEST(TriggerEnter, StaticCollidersDoNotTriggerWithoutABody) {
    PhysicsTestScene world;
    GameObject& zone = world.StaticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    auto& log = zone.AddComponent<ContactLog>();
    // The wall spans x 0 to 1 and lies inside the zone from the start; with no Rigidbody on either
    // side that overlap is not reported.
    world.StaticBox("Wall", {0.5f, 0, 0}, {1, 1, 1});
    world.Ticks(3);
    EXPECT_TRUE(log.triggers.empty());
}

// The body is on Root and the touching collider on its child Foot, and both objects are told.
// Elsewhere is a child of the same body too, but has neither.
TEST(ContactEnter, ReachesTheBodyObjectAndTheChildColliderObject) {
    PhysicsTestScene world;
    world.Floor();
    GameObject& root = world.Object("Root", {0, 1.5f, 0});
    root.AddComponent<Rigidbody>();
    auto& rootLog = root.AddComponent<ContactLog>();
    GameObject& foot = world.Object("Foot", {0, 1.0f, 0}, &root.GetTransform());
    foot.AddComponent<SphereCollider>().SetRadius(0.25f);
    auto& footLog = foot.AddComponent<ContactLog>();
    GameObject& elsewhere = world.Object("Elsewhere", {0, 2.0f, 0}, &root.GetTransform());
    auto& elsewhereLog = elsewhere.AddComponent<ContactLog>();

    world.Seconds(1.5f);

    ASSERT_EQ(rootLog.contacts.size(), 1u);
    ASSERT_EQ(footLog.contacts.size(), 1u);
    EXPECT_EQ(footLog.contacts[0].other, "Floor");
    EXPECT_TRUE(elsewhereLog.contacts.empty());  // not the touching collider's object
}

TEST(ContactEnter, AKinematicMoverWakesASleepingBody) {
    PhysicsTestScene world;
    world.Floor();
    Rigidbody& resting = world.Ball("Resting", {0, 0.5f, 0}, false);
    auto& log = resting.GetGameObject().AddComponent<ContactLog>();
    world.Seconds(3.0f);
    // The rest of the test depends on the ball being asleep here; an awake ball would meet the
    // pusher in any case.
    ASSERT_TRUE(resting.IsSleeping());
    ASSERT_EQ(log.contacts.size(), 1u);  // the floor

    Rigidbody& pusher = world.Ball("Pusher", {-2, 0.5f, 0}, true);
    // The pusher starts 2 away and touches at a distance of 1, after about 20 ticks of 0.05. The
    // remaining ticks shove the ball along, which the last check sees in its x. At 0.02 seconds a
    // tick, 0.05 is the 2.5 units per second expected below.
    for (int i = 0; i < 30; ++i) {
        pusher.GetTransform().Translate({0.05f, 0, 0});
        world.Ticks(1);
    }
    ASSERT_EQ(log.contacts.size(), 2u);
    EXPECT_EQ(log.contacts[1].other, "Pusher");
    // The pusher came at 2.5 units per second along +x.
    EXPECT_NEAR(log.contacts[1].relativeVelocity.x, 2.5f, 0.05f);
    EXPECT_FALSE(resting.IsSleeping());
    EXPECT_GT(resting.GetPosition().x, 0.2f);
}

TEST(ContactEnter, AStaticColliderMovedOntoASleepingBodyStillMeetsIt) {
    // Static colliders rest like the sleeping bodies on them; one the game moves is tested again.
    PhysicsTestScene world;
    world.Floor();
    Rigidbody& resting = world.Ball("Resting", {0, 0.5f, 0}, false);
    auto& log = resting.GetGameObject().AddComponent<ContactLog>();
    // Waits well clear of the ball, so the floor is the one contact before the move.
    GameObject& wall = world.StaticBox("Wall", {-5, 1, 0}, {1, 2, 4});
    world.Seconds(3.0f);
    ASSERT_TRUE(resting.IsSleeping());
    ASSERT_EQ(log.contacts.size(), 1u);  // the floor

    wall.GetTransform().SetPosition({-0.9f, 1, 0});  // its face 0.1 into the ball
    world.Ticks(2);
    ASSERT_EQ(log.contacts.size(), 2u);
    EXPECT_EQ(log.contacts[1].other, "Wall");
}

namespace {

// Writes "receiver<-other" into a log shared by every receiver, in the order of the calls.
struct SharedContactLog : Component {
    // Not owned: the vector has to outlive the components that write to it, which is why the test
    // declares it before the scene.
    std::vector<std::string>* log = nullptr;
    explicit SharedContactLog(std::vector<std::string>* sink) : log(sink) {}
    void OnCollisionEnter(const Collision& collision) override {
        log->push_back(GetGameObject().GetName() + "<-" + collision.gameObject->GetName());
    }
};

}  // namespace

TEST(ContactEnter, CallsOfOneTickFollowTheOrderTheBodiesWereEnabledInNotTheirAddresses) {
    std::vector<std::string> log;
    PhysicsTestScene world;
    // The underside is at 1.3 and the pin heads at 1.2, so the plank falls 0.1, about 0.14
    // seconds.
    GameObject& plank = world.Object("Plank", {0, 1.4f, 0});
    plank.AddComponent<BoxCollider>().SetSize({6, 0.2f, 1});
    plank.AddComponent<Rigidbody>();
    plank.AddComponent<SharedContactLog>(&log);
    // The pins' bodies are enabled from the highest address down, so an order of addresses
    // would run backwards.
    std::vector<std::unique_ptr<Rigidbody>> bodies;
    for (int i = 0; i < 4; ++i) bodies.push_back(std::make_unique<Rigidbody>());
    std::sort(bodies.begin(), bodies.end(), std::greater<>());
    for (int i = 0; i < 4; ++i) {
        // Pins stand at x -2.25, -0.75, 0.75 and 2.25, evenly about the plank's middle. It stays
        // level and meets all four in the same tick, which the order check needs.
        GameObject& pin = world.Object("Pin" + std::to_string(i), {-2.25f + 1.5f * i, 0, 0});
        auto& capsule = pin.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.15f);
        capsule.SetHeight(1.2f);
        capsule.SetCenter({0, 0.6f, 0});
        bodies[i]->SetKinematic(true);
        // Adding a body made beforehand hands over its ownership and lets the loop choose which
        // address is enabled first.
        pin.AddComponent(std::move(bodies[i]));
        pin.AddComponent<SharedContactLog>(&log);
    }

    world.Seconds(0.5f);  // the plank drops onto the four pin heads at once

    // The pairs follow the order of the pins, and within a pair the plank is told first because
    // its body was enabled before theirs.
    const std::vector<std::string> expected{"Plank<-Pin0", "Pin0<-Plank", "Plank<-Pin1",
                                            "Pin1<-Plank", "Plank<-Pin2", "Pin2<-Plank",
                                            "Plank<-Pin3", "Pin3<-Plank"};
    EXPECT_EQ(log, expected);
}

TEST(PhysicsTick, ASteadyTickAllocatesNothing) {
    PhysicsTestScene world;
    world.Floor();
    Rigidbody& rolling = world.Ball("Rolling", {-5, 0.5f, 0}, false);
    world.Pin("Standing", {3, 0, 2}, false);
    GameObject& pair = world.Object("Pair", {0, 0.25f, 4});
    pair.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    // A child collider of Pair, so the tick also has a body with two shapes to handle.
    GameObject& side = world.Object("Side", {0.6f, 0.25f, 4}, &pair.GetTransform());
    side.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    pair.AddComponent<Rigidbody>();
    GameObject& zone = world.StaticBox("Zone", {0, 1, -4}, {3, 3, 3});
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    world.Ball("Inside", {0, 1, -4}, true);
    // A log on each object makes the contact calls real. A contact that began during the counted
    // ticks would grow a vector and show up as an allocation.
    for (GameObject* object : world.scene.GetAllGameObjects()) {
        object->AddComponent<ContactLog>();
    }
    rolling.SetVelocity({2, 0, 0});
    world.Ticks(30);  // contacts begin, buffers grow

    // Counting starts when this object is made, so it has to come after the warm-up.
    const TestSupport::AllocationCount count;
    world.Ticks(60);
    EXPECT_EQ(count.Made(), 0u);
    // Guards against an empty pass: a scene in which everything had gone to sleep would allocate
    // nothing either.
    EXPECT_GT(rolling.GetPosition().x, -4.0f);  // the ball kept rolling (and touching) meanwhile
}
