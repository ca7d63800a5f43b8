// The ball's reactions against the real targets, not stand-ins: a thrown ball turns back from
// walls and props, flies on through crates and knocks figures over.
#include <gtest/gtest.h>

#include "game/targets/obstacles/BoxCaster.h"
#include "game/targets/obstacles/LightObstacle.h"
#include "game/targets/obstacles/Obstacle.h"
#include "game/targets/obstacles/ThrowObstacle.h"
#include "game/throwing/ProjectileState.h"
#include "tests/game/targets/TargetsTestScene.h"

using namespace Engine;
using Bowling::ProjectileState;
using Sdk::HapticsDevice;
using TargetsTest::TargetsTestScene;

namespace {

// The ball starts half a unit above the floor at the origin, so a target on its path must cover y
// = 0.5 at x = 0 to be met.
const Vector3 Start{0.0f, 0.5f, 0.0f};
constexpr float TargetZ = 6.0f;

/// A ball thrown along a floor at a target standing across its path.
struct Throw {
    // Declared before the ball because members are built in declaration order and the ball is
    // constructed from this world's scene.
    TargetsTestScene world;
    ThrowingTest::Ball ball{world.scene, Start};

    Throw() { world.AddFloor(); }
    /// Throws straight along +z and flies until the ball leaves its curve or passes the
    /// target line, then `extra` frames more; returns the ball's z at that moment.
    float ZAfterHit(int extra) {
        world.Frames(1);
        ball.Throw(ThrowingTest::Straight(14.0f, Start.y));
        // The limit of 200 frames ends the loop even if the ball neither leaves its curve nor
        // reaches the target line, so a failed throw shows up in the expectations and not as a
        // hang.
        for (int i = 0; i < 200 && ball.physics->GetState() == ProjectileState::MoveByCurve &&
                        ball.Position().z < TargetZ;
             ++i) {
            world.Frames(1);
        }
        // Read before the extra frames run, so a caller can compare it with the ball's later
        // position and tell which way the ball went afterwards.
        const float z = ball.Position().z;
        world.Frames(extra);
        return z;
    }
    /// A box of `size` standing on the floor at the target line.
    GameObject& Box(const std::string& name, const Vector3& size, bool withBody) {
        // Construction is opened here and left open. The caller adds its target component, fills
        // in the fields and then calls FinishConstruction, so the component has its references
        // before the object is completed.
        GameObject& box = world.scene.CreateGameObject(name);
        box.GetTransform().SetPosition({0, 0, TargetZ});
        box.BeginConstruction();
        if (withBody) {
            auto& body = box.AddComponent<Rigidbody>();
            body.SetMass(3.0f);
            // A kinematic body holds the box in place until the target's own reaction releases it,
            // so any later motion comes from the hit.
            body.SetKinematic(true);
        }
        auto& collider = box.AddComponent<BoxCollider>();
        collider.SetSize(size);
        // Raising the centre by half the height puts the bottom on the floor: a height of 0.8
        // gives a centre at 0.4 and a span from 0 to 0.8.
        collider.SetCenter({0, size.y / 2, 0});
        return box;
    }
};

}  // namespace

TEST(BallAgainstTargets, TheBallTurnsBackFromAWall) {
    Throw shot;
    GameObject& wall = shot.Box("Wall", {4, 2, 0.5f}, false);
    wall.AddComponent<Bowling::Obstacle>();
    wall.FinishConstruction();
    const float zAtWall = shot.ZAfterHit(8);
    EXPECT_LT(shot.ball.Position().z, zAtWall) << "back towards the thrower";
    EXPECT_LT(shot.ball.physics->GetDirection().z, 0.0f);
    // The duration tells the reactions apart: 0.7 after turning back from a wall, 0.6 after
    // striking a figure.
    EXPECT_FLOAT_EQ(shot.ball.physics->GetCurrentAnimationInfo().duration, 0.7f);
    EXPECT_EQ(shot.world.Pulses(HapticsDevice::Impact::Heavy), 1);
}

TEST(BallAgainstTargets, TheBallTurnsBackFromAPropThatFliesOffAndShedsItsDecorations) {
    Throw shot;
    GameObject& cart = shot.Box("Cart", {1, 1, 1}, true);
    GameObject& flowers = shot.world.scene.CreateGameObject("Flowers", &cart.GetTransform());
    auto& prop = cart.AddComponent<Bowling::ThrowObstacle>();
    prop.mainRigidbody = cart.GetComponent<Rigidbody>();
    prop.forceCoefficient = 0.5f;
    // The extra force points straight up, so the forward speed checked below can only come from
    // the ball's push.
    prop.additionalForce = {0, 10, 0};
    prop.needToHideObjects = {&flowers};
    cart.FinishConstruction();
    shot.ZAfterHit(8);
    EXPECT_LT(shot.ball.physics->GetDirection().z, 0.0f);
    // Asks for the child's own flag, which switching off the whole cart would not change.
    EXPECT_FALSE(flowers.IsActiveSelf());
    EXPECT_GT(cart.GetComponent<Rigidbody>()->GetVelocity().z, 0.5f)
        << "pushed the way the ball flew";
}

TEST(BallAgainstTargets, TheBallFliesOnThroughACrateAndThePinOnItIsHit) {
    Throw shot;
    GameObject& crate = shot.Box("Crate", {2, 0.8f, 2}, true);
    crate.AddComponent<Bowling::BoxCaster>();
    auto& light = crate.AddComponent<Bowling::LightObstacle>();
    light.mainRigidbody = crate.GetComponent<Rigidbody>();
    light.mainCollider = crate.GetComponent<BoxCollider>();
    light.forceCoefficient = 0.3f;
    crate.FinishConstruction();
    // The pin's foot is at 0.8, the top of the crate. With a radius of 0.27 its near side is at x
    // = 0.33, beside the ball's line at x = 0, so it is the crate that has to pass the hit on.
    Bowling::Skittle& pin = shot.world.AddPin({0.6f, 0.8f, TargetZ});
    shot.ZAfterHit(2);
    EXPECT_TRUE(light.Hitted());
    EXPECT_EQ(shot.ball.physics->GetState(), ProjectileState::MoveByCurve) << "unchanged";
    EXPECT_GT(shot.ball.physics->GetDirection().z, 0.0f);
    EXPECT_FALSE(light.mainRigidbody->IsKinematic());
    EXPECT_TRUE(pin.isCollided);
}

TEST(BallAgainstTargets, AStruckLimbKnocksItsFigureDownAndSlowsTheBall) {
    Throw shot;
    // The lowest bone, with radius 0.2 around y = 0.5, covers heights 0.3 to 0.7 and so meets the
    // ball. The hit radius is set in the callback, which runs before the figure finishes
    // construction.
    TargetsTest::Figure figure =
        shot.world.AddFigure({0, 0, TargetZ}, {{0, 0.5f, 0}, {0, 1.0f, 0}, {0, 1.5f, 0}},
                             [](TargetsTest::Figure& f) { f.ragdoll->radiusHit = 1.0f; });
    shot.ZAfterHit(2);
    EXPECT_TRUE(figure.ragdoll->InRagdoll());
    EXPECT_TRUE(figure.bones[0]->OnRagdoll()) << "the limb at the ball's height was struck";
    EXPECT_EQ(shot.ball.physics->GetState(), ProjectileState::MoveBySpeed);
    EXPECT_FLOAT_EQ(shot.ball.physics->GetCurrentAnimationInfo().duration, 0.6f);
    EXPECT_GT(shot.ball.physics->GetDirection().z, 0.0f) << "it rolls on";
    shot.world.Seconds(3.0f);
    // The bones have no joints, so the top one is not dragged down by the others and has to be
    // released itself. It starts at 1.5 and rests at about its radius, 0.2.
    EXPECT_LT(figure.bones[2]->Position().y, 0.5f) << "the top bone lies on the floor";
}
