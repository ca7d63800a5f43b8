/*
 * Follows a pin from standing fixed, through being struck, to being judged standing or fallen. The
 * fixture supplies a real physics world, a floor and a haptics device that counts pulses, and pins
 * are placed and hit directly, without a ball. A verdict takes three steps in order: subscribe to
 * OnStopped, call CheckFall, then run frames until the report arrives. IsFall is read once that
 * report has had time to come. The cases cover pins at rest, in motion, off the stage and dropped
 * from a height.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "game/targets/skittles/Skittle.h"
#include "sdk/haptics/HapticsDevice.h"

using namespace Engine;
using Bowling::Skittle;

namespace {

/// A floor and pins built in code, over the real physics world.
class SkittleTest : public testing::Test {
  protected:
    void SetUp() override {
        runtime.AddModule(std::make_unique<PhysicsWorld>());
        scene = &runtime.CreateScene("Test");
        GameObject& floor = scene->CreateGameObject("Floor");
        auto& box = floor.AddComponent<BoxCollider>();
        box.SetSize({20.0f, 0.5f, 20.0f});
        // A box 0.5 high centred at -0.25 has its top at y = 0, so a pin placed at y = 0 stands
        // exactly on it.
        box.SetCenter({0.0f, -0.25f, 0.0f});
        Bowling::TapticBroker::SetDevice(&haptics);
    }
    // The broker is reached statically and outlives each test, while the device is a member of the
    // fixture. Clearing it keeps the broker from pointing at a destroyed device.
    void TearDown() override { Bowling::TapticBroker::SetDevice(nullptr); }

    // Builds the pin between BeginConstruction and FinishConstruction, so the Skittle has its body
    // and coefficients before the object is completed. The scene owns the pin, and the returned
    // reference is good until the pin is destroyed.
    Skittle& AddPin(const Vector3& position, const Vector3& euler = Vector3(0.0f)) {
        GameObject& pin = scene->CreateGameObject("Pin");
        pin.SetTag("Skittle");
        pin.GetTransform().SetPosition(position);
        pin.GetTransform().SetEulerAngles(euler);
        pin.BeginConstruction();
        auto& body = pin.AddComponent<Rigidbody>();
        body.SetMass(4.0f);
        auto& capsule = pin.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.27f);
        capsule.SetHeight(1.5f);
        // The capsule reaches from 0 to 1.5 above the origin, which puts the origin at the pin's
        // foot. That is why a standing pin is expected at y = 0.
        capsule.SetCenter({0.0f, 0.75f, 0.0f});
        auto& skittle = pin.AddComponent<Skittle>();
        skittle.rigidbody = &body;
        skittle.xCoefficient = 150.0f;
        skittle.yCoefficient = 40.0f;
        skittle.zCoefficient = 150.0f;
        pin.FinishConstruction();
        return skittle;
    }
    void RunSeconds(float seconds) {
        // The frame count is cut to a whole number: 0.25 seconds gives 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) runtime.RunFrame(1.0 / 60.0);
    }

    Runtime runtime;
    Scene* scene = nullptr;
    // Declared before the haptics device, which is constructed from it.
    Log log;
    Sdk::HapticsDevice haptics{log};
};

}  // namespace

TEST_F(SkittleTest, AnUntouchedPinStandsFixedAndReportsStandingAtOnce) {
    Skittle& pin = AddPin({0.0f, 0.0f, 0.0f});
    RunSeconds(1.0f);
    EXPECT_TRUE(pin.rigidbody->IsKinematic());
    EXPECT_NEAR(pin.GetTransform().GetPosition().y, 0.0f, 1e-4f);  // gravity does not pull it
    int stopped = 0;
    pin.OnStopped.Add([&] { ++stopped; });
    pin.CheckFall();
    runtime.RunFrame(1.0 / 60.0);
    // A single frame is enough because the pin is already at rest and upright, so there is nothing
    // to wait for.
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(pin.IsFall());
    EXPECT_FALSE(pin.checkVelocity);
}

TEST_F(SkittleTest, TheThirtyDegreeRuleDecidesAtOnceOrWaitsForRest) {
    struct Case {
        float tilt;
        bool fell;
    };
    // Kinematic pins stay at rest where they are put, so each case is judged in one frame.
    const Case cases[] = {
        {30.0f, false},  // exactly 30 degrees still stands
        {31.0f, true},
        {20.0f, false},
        {90.0f, true},  // lying on its side
    };
    for (const Case& c : cases) {
        // At a height of 3 the pin is clear of the floor even when lying on its side, so no
        // contact can disturb the tilt being judged.
        Skittle& pin = AddPin({0.0f, 3.0f, 0.0f}, {c.tilt, 0.0f, 0.0f});
        runtime.RunFrame(1.0 / 60.0);
        int stopped = 0;
        pin.OnStopped.Add([&] { ++stopped; });
        pin.CheckFall();
        runtime.RunFrame(1.0 / 60.0);
        EXPECT_EQ(stopped, 1) << c.tilt;
        EXPECT_EQ(pin.IsFall(), c.fell) << c.tilt;
        EXPECT_NEAR(pin.Tilt(), c.tilt, 0.05f);
        // The pin is removed and a frame run before the next case, which uses the same spot.
        pin.GetGameObject().Destroy();
        runtime.RunFrame(1.0 / 60.0);
    }
}

TEST_F(SkittleTest, APinStillMovingWithinThirtyDegreesIsWatchedUntilItSettles) {
    Skittle& pin = AddPin({0.0f, 0.0f, 0.0f});
    pin.rigidbody->SetKinematic(false);
    pin.rigidbody->SetVelocity({0.0f, 4.0f, 0.0f});  // hops straight up, stays upright
    int stopped = 0;
    pin.OnStopped.Add([&] { ++stopped; });
    pin.CheckFall();
    runtime.RunFrame(1.0 / 60.0);
    // One frame after the hop the pin is upright but still rising, so the angle alone must not
    // settle the matter. The flag below shows that it is being watched.
    EXPECT_EQ(stopped, 0);
    EXPECT_TRUE(pin.checkVelocity);
    RunSeconds(4.0f);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(pin.IsFall());
}

TEST_F(SkittleTest, EachHitBlastsThePinLooseAndPulses) {
    Skittle& pin = AddPin({0.0f, 0.0f, 0.0f});
    int hitted = 0;
    pin.OnHitted.Add([&] { ++hitted; });
    // The blast starts at z = -0.6, on the near side of the pin, so it should be driven towards
    // positive z.
    pin.Hit({0.0f, 0.45f, -0.6f}, Vector3(0.0f));
    pin.Hit({0.0f, 0.45f, -0.6f}, Vector3(0.0f));  // no guard: two blasts, two pulses
    EXPECT_EQ(hitted, 2);
    EXPECT_EQ(haptics.GetCount(Sdk::HapticsDevice::Impact::Light), 2);
    EXPECT_TRUE(pin.isCollided);
    EXPECT_FALSE(pin.rigidbody->IsKinematic());
    RunSeconds(0.25f);
    EXPECT_GT(pin.GetTransform().GetPosition().y, 0.2f);  // the upward lift threw it up
    EXPECT_GT(pin.GetTransform().GetPosition().z, 0.0f);  // and away from the ball
}

TEST_F(SkittleTest, AStruckPinKnocksItsStandingNeighbourLoose) {
    Skittle& struck = AddPin({0.0f, 0.0f, 0.0f});
    // The pins are 0.9 apart and each has a radius of 0.27, which leaves a gap of 0.36. The
    // neighbour can therefore be touched only if the struck pin travels.
    Skittle& neighbour = AddPin({0.0f, 0.0f, 0.9f});
    runtime.RunFrame(1.0 / 60.0);
    struck.upModifier = 0.0f;  // a flat blast sends it straight into its neighbour
    struck.Hit({0.0f, 0.3f, -0.8f}, Vector3(0.0f));
    RunSeconds(1.0f);
    EXPECT_TRUE(neighbour.isCollided);
    EXPECT_FALSE(neighbour.rigidbody->IsKinematic());
}

TEST_F(SkittleTest, APinBlownOffTheStageCountsAsFallenEvenWhileUpright) {
    // Upright beyond the floor's edge: it falls for ever and would never settle.
    Skittle& pin = AddPin({15.0f, 0.0f, 0.0f});
    int reports = 0;
    auto stopped = pin.OnStopped.Subscribe([&] { ++reports; });
    pin.rigidbody->SetKinematic(false);
    // The pin is already falling when the check begins, so it cannot be reported at once as a pin
    // at rest.
    RunSeconds(0.5f);
    pin.CheckFall();
    RunSeconds(3.0f);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(pin.IsFall());
    // The tilt is within the limit, so the fallen verdict must have come from where the pin is and
    // not from its angle.
    EXPECT_LE(pin.Tilt(), Skittle::FallAngle) << "it fell straight down, still upright";
}

TEST_F(SkittleTest, APinFromAHighPlatformThatLandsUprightOnTheFloorStillStands) {
    // A tower 4 high: the drop to the floor is more than the off-stage margin.
    GameObject& tower = scene->CreateGameObject("Tower");
    // Centred at 2 with a height of 4, the tower has its top at y = 4, exactly where the pin's
    // foot is placed.
    tower.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    tower.AddComponent<BoxCollider>().SetSize({1.0f, 4.0f, 1.0f});
    Skittle& pin = AddPin({0.0f, 4.0f, 0.0f});
    RunSeconds(0.1f);
    tower.SetActive(false);  // knocked away from under it
    // The pin is kinematic and would hang in the air after the tower goes, so it has to be
    // released before it can drop.
    pin.rigidbody->SetKinematic(false);
    RunSeconds(2.0f);
    EXPECT_NEAR(pin.GetTransform().GetPosition().y, 0.0f, 0.05f) << "upright on the floor";
    pin.CheckFall();
    RunSeconds(2.0f);
    // Watching has ended, so the answer below is the final verdict and not the state of a pin
    // still being judged.
    EXPECT_FALSE(pin.checkVelocity);
    EXPECT_FALSE(pin.IsFall());
}
