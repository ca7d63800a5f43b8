/*
 * Runs whole throws in a test scene and checks the ball's path, its hits and its stop. A thrown
 * ball first follows the leader along the curve, then rolls on in a speed phase governed by a
 * timed slow-down profile, and raises one stop event when that time is up. A hit may switch it to
 * the speed phase early, with a profile chosen by the kind of target. Targets are stubs that
 * record the hit point and velocity they are given. The tests step frame by frame, since the hit
 * and the ball's movement fall in the same frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/throwing/ProjectilePhysics.h"
#include "tests/game/throwing/ThrowingTestScene.h"

using Bowling::HittableType;
using Bowling::ProjectilePhysics;
using Bowling::ProjectileState;
using Engine::Vector3;
using ThrowingTest::Straight;
using ThrowingTest::StubTarget;

namespace {

constexpr float Dt = static_cast<float>(ThrowingTest::FrameSeconds);
// The height equals the 0.5 passed to Straight as the flight height, so a ball thrown from here
// meets targets placed at y 0.5.
const Vector3 Start{0.0f, 0.5f, 0.0f};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class BallFlightTest : public testing::Test {
  protected:
    /// Runs frames until the ball stops or `limit` frames have passed; returns the frames run.
    int RunUntilStopped(int limit = 600) {
        // The limit keeps a ball that never stops from hanging the run. At 1/60 s a frame, 600
        // frames are 10 s; the caller has to check for itself that the ball did stop.
        int frames = 0;
        while (ball.physics->IsMoving() && frames < limit) {
            world.Frames(1);
            ++frames;
        }
        return frames;
    }
    // The ball is created in this world's scene, so the world has to be declared first and is
    // destroyed after it.
    ThrowingTest::ThrowingTestScene world;
    ThrowingTest::Ball ball{world.scene, Start};
    int stops = 0;
    // The event belongs to the class, so this counts stops of any ball that lives while the
    // fixture does.
    Engine::Subscription stopped =
        ProjectilePhysics::OnProjectileStopped.Subscribe([this] { ++stops; });
};

}  // namespace

TEST_F(BallFlightTest, AThrowThatHitsNothingFollowsTheCurveThenRollsOnAndStopsOnce) {
    int curveEndFrame = 0;
    int frame = 0;
    Engine::Subscription ended =
        Bowling::CurveMover::OnEndMove.Subscribe([&] { curveEndFrame = frame; });
    EXPECT_EQ(ball.physics->GetState(), ProjectileState::PrepareToShot);
    ball.Throw(Straight(10.0f, 0.5f));
    EXPECT_EQ(world.haptics.GetCount(Sdk::HapticsDevice::Impact::Light), 1);
    EXPECT_EQ(ball.physics->GetTransform().GetParent(), nullptr) << "released from the hand";

    // The event handler stores the current frame number, so the loop leaves on the frame in which
    // the leader finished. The inner check skips that frame because the ball has changed state by
    // then.
    while (curveEndFrame == 0 && frame < 200) {
        ++frame;
        world.Frames(1);
        if (curveEndFrame == 0) {
            EXPECT_EQ(ball.physics->GetState(), ProjectileState::MoveByCurve);
        }
    }
    ASSERT_GT(curveEndFrame, 0);
    EXPECT_EQ(ball.physics->GetState(), ProjectileState::MoveBySpeed);
    // The profile for a throw that hit nothing lasts 0.5 s. The hit profiles in the next test last
    // 0.8, 0.7 and 0.6 s, so the duration tells which one is in force.
    EXPECT_FLOAT_EQ(ball.physics->GetCurrentAnimationInfo().duration, 0.5f) << "stopInfo";

    const int rolled = RunUntilStopped();
    EXPECT_FALSE(ball.physics->IsMoving());
    EXPECT_EQ(stops, 1);
    // 0.5 s of speed phase at 1/60 s a frame: the 30th frame reaches it (float sums may need one
    // more).
    EXPECT_GE(rolled, 29);
    EXPECT_LE(rolled, 31);
    EXPECT_GE(ball.physics->GetCurrentTimer(), 0.5f);
    // The timer moves in whole frames, so it may overshoot the duration, but by less than one
    // frame.
    EXPECT_LT(ball.physics->GetCurrentTimer(), 0.5f + Dt);
    EXPECT_GT(ball.Position().z, 9.0f) << "it rolled on past the curve's end";
    EXPECT_NEAR(ball.Position().x, 0.0f, 1e-4f);

    world.Frames(30);
    EXPECT_EQ(stops, 1) << "a stopped ball does nothing";
    EXPECT_EQ(ball.physics->GetState(), ProjectileState::MoveBySpeed);
}

// The table covers the choices a hit makes: which slow-down profile takes over, if one does,
// whether the ball turns back, and whether the target receives the ball's own position and
// velocity or mirrored ones. A new kind of target needs a row here.
TEST_F(BallFlightTest, EachKindOfTargetDecidesTheHitReportAndTheSlowDown) {
    struct Case {
        const char* name;
        HittableType kind;
        std::optional<float> profile;  // duration of the profile in force, none for no change
        bool turnsBack;
        bool mirrored;  // hit point mirrored through the target, velocity backwards
    };
    const Case cases[] = {
        {"skittle", HittableType::Skittle, 0.8f, false, false},
        {"obstacle", HittableType::Obstacle, 0.7f, true, false},
        {"throw obstacle", HittableType::ThrowObstacle, 0.7f, true, false},
        {"light obstacle", HittableType::LightObstacle, std::nullopt, false, false},
        {"limb", HittableType::Human, 0.6f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This world and ball hide the fixture's members of the same names, so a case starts with
        // an unused ball and no targets from the case before.
        ThrowingTest::ThrowingTestScene world;
        ThrowingTest::Ball ball{world.scene, Start};
        // Off the line by 0.3 so the mirrored point differs from the ball's own.
        StubTarget& target = world.AddTarget(c.kind, {0.3f, 0.5f, 8.0f});
        ball.Throw(Straight(12.0f, 0.5f));
        struct {
            Vector3 before{0.0f};
            Vector3 after{0.0f};
            bool found = false;
        } hit;
        for (int i = 0; i < 300 && ball.physics->IsMoving() && !hit.found; ++i) {
            // The position is taken before the frame because that is where the ball stands when
            // the hit is reported; by the end of the frame it has already moved on.
            const Vector3 before = ball.Position();
            world.Frames(1);
            if (!target.hits.empty()) {
                hit.before = before;
                hit.after = ball.Position();
                hit.found = true;
            }
        }
        ASSERT_TRUE(hit.found);
        ASSERT_EQ(target.hits.size(), 1u);
        // The ball's velocity is recovered from the distance it covered in the hit frame. Dividing
        // by 1/60 s multiplies rounding errors by 60, which is why the velocity checks allow 1e-2
        // and the point checks 1e-4.
        const Vector3 forward = (hit.after - hit.before) / Dt;
        const Vector3 h = target.Position();
        if (c.mirrored) {
            // The mirrored point lies as far behind the target as the ball is in front, at the
            // ball's height. With the ball on x 0 and the target on x 0.3, the reported x is 2 *
            // 0.3 - 0 = 0.6.
            ExpectNear(target.hits[0].hitPoint,
                       {2 * h.x - hit.before.x, hit.before.y, 2 * h.z - hit.before.z}, 1e-4f,
                       "hit point");
            ExpectNear(target.hits[0].velocity, -forward, 1e-2f, "velocity");
        } else {
            ExpectNear(target.hits[0].hitPoint, hit.before, 1e-4f, "hit point");
            ExpectNear(target.hits[0].velocity, forward, 1e-2f, "velocity");
        }
        EXPECT_GT(forward.z, 0.0f) << "the ball still moved on in the frame of the hit";
        if (c.profile) {
            EXPECT_EQ(ball.physics->GetState(), ProjectileState::MoveBySpeed);
            EXPECT_FLOAT_EQ(ball.physics->GetCurrentAnimationInfo().duration, *c.profile);
        } else {
            // A light obstacle hears the hit but changes nothing for the ball, which stays on the
            // curve.
            EXPECT_EQ(ball.physics->GetState(), ProjectileState::MoveByCurve);
        }
        const float zAtHit = ball.Position().z;
        // The comparison starts after the hit frame, in which the ball still went forward even
        // when it is about to turn back.
        world.Frames(3);
        if (c.turnsBack) {
            EXPECT_LT(ball.Position().z, zAtHit) << "the ball turned back";
        } else {
            EXPECT_GT(ball.Position().z, zAtHit) << "the ball flies on";
        }
        // The leader's end is ignored once the ball has left the curve.
        world.Frames(120);
        if (c.profile) {
            EXPECT_FLOAT_EQ(ball.physics->GetCurrentAnimationInfo().duration, *c.profile);
        }
        EXPECT_EQ(target.hits.size(), 1u) << "once per target";
    }
}

TEST_F(BallFlightTest, ATargetWithThreeCollidersTouchedAtOnceHearsOneHit) {
    // One StubTarget sits on the root and the colliders on its three children, so a touched
    // collider has to be traced back to its parent's target. Counting by collider would report up
    // to three hits.
    Engine::GameObject& root = world.scene.CreateGameObject("Wide target");
    root.GetTransform().SetPosition({0.0f, 0.5f, 4.0f});
    auto& target = root.AddComponent<StubTarget>();
    target.kind = HittableType::LightObstacle;
    for (float x : {-0.2f, 0.0f, 0.2f}) {
        Engine::GameObject& part = world.scene.CreateGameObject("Part", &root.GetTransform());
        part.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        part.AddComponent<Engine::BoxCollider>().SetSize({0.15f, 1.0f, 0.2f});
    }
    ball.Throw(Straight(10.0f, 0.5f));
    RunUntilStopped();
    EXPECT_EQ(target.hits.size(), 1u);
}

TEST_F(BallFlightTest, ATargetIsReportedOnceForTheBallsWholeLife) {
    StubTarget& target = world.AddTarget(HittableType::LightObstacle, {0.0f, 0.5f, 4.0f});
    ball.Throw(Straight(10.0f, 0.5f));
    RunUntilStopped();
    ASSERT_EQ(target.hits.size(), 1u);
    // The same target stays in place for the second throw. Reset prepares the ball again but does
    // not clear its record of targets already hit, so the count stays at one.
    ball.Reset();
    ball.Throw(Straight(10.0f, 0.5f));
    RunUntilStopped();
    EXPECT_EQ(ball.physics->GetState(), ProjectileState::MoveBySpeed);
    EXPECT_EQ(target.hits.size(), 1u) << "not again in a later throw";
}

TEST_F(BallFlightTest, TargetsDestroyedWithTheirStageLeaveNoEntryBehind) {
    // A level's targets go with its stage; the next level's targets may take their place.
    StubTarget* first = &world.AddTarget(HittableType::LightObstacle, {0.0f, 0.5f, 4.0f});
    ball.Throw(Straight(10.0f, 0.5f));
    RunUntilStopped();
    ASSERT_EQ(first->hits.size(), 1u);
    EXPECT_EQ(ball.physics->LiveHitCount(), 1u);
    // The pointer must not be used after the next frame, as the target is gone by then. The ball
    // drops its entry for it too, which the live count shows.
    first->GetGameObject().Destroy();
    world.Frames(1);
    EXPECT_EQ(ball.physics->LiveHitCount(), 0u);

    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // Built at the same position as the target just destroyed, perhaps even at the same
        // address. An entry left over from the old one could make the ball pass the new one in
        // silence.
        StubTarget& next = world.AddTarget(HittableType::LightObstacle, {0.0f, 0.5f, 4.0f});
        ball.Reset();
        ball.Throw(Straight(10.0f, 0.5f));
        RunUntilStopped();
        EXPECT_EQ(next.hits.size(), 1u) << "a new target is a new target";
        next.GetGameObject().Destroy();
        world.Frames(1);
    }
    EXPECT_EQ(ball.physics->LiveHitCount(), 0u);
}

TEST_F(BallFlightTest, AProfileThatEndsAboveZeroStillStopsWhenItsDurationHasElapsed) {
    // The curve holds 0.8 over its whole length, so the speed never falls to zero. The stop has to
    // come from the elapsed time and not from the speed.
    ball.settings->stopInfo.curve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.8f);
    ball.Throw(Straight(4.0f, 0.5f));
    RunUntilStopped();
    EXPECT_EQ(stops, 1);
    EXPECT_GE(ball.physics->GetCurrentTimer(), 0.5f);
    EXPECT_LT(ball.physics->GetCurrentTimer(), 0.5f + Dt);
    EXPECT_FLOAT_EQ(ball.physics->GetMoveSpeedMultiplier(), 0.8f);
}

TEST_F(BallFlightTest, AHitInTheSpeedPhaseKeepsTheTimeAlreadySpent) {
    // Rolling at full speed for seconds, the ball meets a pin well after 0.25 s of rolling; the
    // pin's 0.25 s profile is evaluated from the time already spent, so it stops at once.
    ball.settings->stopInfo.duration = 5.0f;
    ball.settings->stopInfo.curve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    ball.settings->stopBySkittlesInfo.duration = 0.25f;
    // The curve of Straight(2) ends long before z 9, so the ball is already rolling when it
    // reaches the pin.
    StubTarget& pin = world.AddTarget(HittableType::Skittle, {0.0f, 0.5f, 9.0f});
    ball.Throw(Straight(2.0f, 0.5f));
    int frame = 0;
    int stopFrame = 0;
    int hitFrame = 0;
    Engine::Subscription stop =
        ProjectilePhysics::OnProjectileStopped.Subscribe([&] { stopFrame = frame; });
    float timerBeforeHit = 0.0f;
    while (ball.physics->IsMoving() && frame < 600) {
        // Saved before the frame, because the hit frame itself advances the timer by one more Dt.
        const float timer = ball.physics->GetCurrentTimer();
        ++frame;
        world.Frames(1);
        if (hitFrame == 0 && !pin.hits.empty()) {
            hitFrame = frame;
            timerBeforeHit = timer;
        }
    }
    ASSERT_GT(hitFrame, 0);
    EXPECT_GT(timerBeforeHit, 0.25f);
    // The time spent is already past the pin's 0.25 s, so the stop event comes in the frame of the
    // hit. A timer set back to zero would let the ball roll for about 15 frames more.
    EXPECT_EQ(stopFrame, hitFrame);
    EXPECT_NEAR(ball.physics->GetCurrentTimer(), timerBeforeHit + Dt, 1e-4f) << "not reset";
}

TEST_F(BallFlightTest, TheSweepRunsFromTheBallAlongItsStepWithTheScaledRadius) {
    // A target just beside the path: reached only with the radius scaled by the ball's x scale.
    ball.physics->GetTransform().SetParent(nullptr, true);
    ball.physics->GetTransform().SetLocalScale(Vector3(2.0f));
    ball.physics->SetParent(*ball.hand);
    // The box is 0.6 wide around x 0.7, so its near face is 0.4 from the path. The other box
    // starts at 1.2 - 0.3 = 0.9. The sweep radius at scale 2 has to reach the first and stay short
    // of the second.
    StubTarget& beside =
        world.AddTarget(HittableType::LightObstacle, {0.7f, 0.5f, 5.0f}, {0.6f, 1.0f, 1.0f});
    StubTarget& wide =
        world.AddTarget(HittableType::LightObstacle, {1.2f, 0.5f, 7.0f}, {0.6f, 1.0f, 1.0f});
    ball.Throw(Straight(10.0f, 0.5f));
    RunUntilStopped();
    EXPECT_EQ(beside.hits.size(), 1u);
    EXPECT_TRUE(wide.hits.empty()) << "out of reach even when scaled";
}
