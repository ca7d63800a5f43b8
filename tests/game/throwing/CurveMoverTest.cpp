/*
 * Checks how a throw's curve is measured and how the leader travels along it. The path length,
 * taken over x and z in steps of the curve parameter and divided by the speed, gives the leader's
 * travel time; the leader then moves by its own clock and raises one end event. The length tests
 * compare with hand-worked lines, a walk in doubles, and a precomputed list of weights. The leader
 * tests start from SetStartPosition, call StartMove, run frames one by one and compare with the
 * point on the path.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/throwing/CurveMover.h"
#include "game/throwing/QuadraticBezier.h"
#include "tests/game/throwing/ThrowingTestScene.h"

using Bowling::BezieCurve;
using Bowling::CurveMover;
using Bowling::QuadraticBezier;
using Engine::Vector3;

namespace {

/// The length walk written out in doubles except for the float parameter sum.
double ReferenceLength(const QuadraticBezier& path, float step) {
    double length = 0.0;
    Vector3 previous = path.Point(0.0f);
    for (float t = step; t <= 1.0f; t += step) {
        const Vector3 current = path.Point(t);
        length += std::hypot(double(current.x) - previous.x, double(current.z) - previous.z);
        previous = current;
    }
    return length;
}

}  // namespace

TEST(QuadraticBezierTest, TheLengthIsHorizontalAndLeavesOutTheLastPartialStep) {
    const QuadraticBezier flat{{0, 0, 0}, {0, 0, 5}, {0, 0, 10}};
    const QuadraticBezier hilly{{0, 2, 0}, {0, 9, 5}, {0, -4, 10}};
    EXPECT_FLOAT_EQ(flat.HorizontalLength(0.02f), hilly.HorizontalLength(0.02f)) << "y is ignored";
    // A straight line parameterised evenly: every chord is a fiftieth of it.
    const float straight = flat.HorizontalLength(0.02f);
    // Fifty float additions of 0.02 may land just above or just below 1. Fifty chords of 0.2 give
    // 10, forty-nine give 9.8, and both are accepted.
    EXPECT_TRUE(std::abs(straight - 10.0f) < 1e-3f || std::abs(straight - 9.8f) < 1e-3f)
        << straight;
    // Steps of 0.3 reach 0.9; the piece from 0.9 to 1 is not counted.
    EXPECT_NEAR(flat.HorizontalLength(0.3f), 9.0f, 1e-4f);
    const QuadraticBezier bent{{0, 0, 0}, {-6, 0, 8}, {3, 0, 14}};
    EXPECT_NEAR(bent.HorizontalLength(0.02f), ReferenceLength(bent, 0.02f), 1e-3);
    // The chord from (0, 0) to (3, 14) is about 14.32 long, and a bent path has to be longer even
    // without its last partial step.
    EXPECT_GT(bent.HorizontalLength(0.02f), std::hypot(3.0f, 14.0f)) << "longer than its chord";
    EXPECT_FLOAT_EQ(QuadraticBezier{}.HorizontalLength(0.02f), 0.0f);
}

// The precomputed walk has to visit the same parameters in the same order and add in the same way
// as the step version. Comparing bit patterns allows no tolerance, so a reordered sum that changes
// the last bit fails here.
TEST(QuadraticBezierTest, AWalkWorkedOutOnceMeasuresTheSameFloatAsTheStepItself) {
    const std::vector<QuadraticBezier> paths = {
        {},
        {{0.0f, 0.45f, 8.0f}, {0.0f, 0.45f, 19.0f}, {0.0f, 0.45f, 30.0f}},
        {{0.0f, 0.45f, 8.0f}, {-6.3f, 2.0f, 21.0f}, {2.5f, 0.0f, 41.0f}},
        {{-1.2f, 0.0f, 180.5f}, {4.0f, 0.0f, 181.0f}, {-3.0f, 0.0f, 203.25f}},
        {{1.0f, 0.0f, 1.0f}, {1.0f, 5.0f, 1.0f}, {1.0f, -5.0f, 1.0f}},  // a path standing still
    };
    const float none = std::numeric_limits<float>::quiet_NaN();
    // The list goes past useful steps: 1.5 overshoots at once, and zero, a negative number and NaN
    // can never reach 1. Both versions have to return for these too, and agree.
    for (const float step : {0.02f, 1.0f / 60.0f, 0.3f, 0.7f, 1.0f, 1.5f, 0.0f, -0.02f, none}) {
        SCOPED_TRACE(step);
        const std::vector<QuadraticBezier::Weights> walk = QuadraticBezier::LengthWalk(step);
        for (const QuadraticBezier& path : paths) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(path.HorizontalLength(walk)),
                      std::bit_cast<std::uint32_t>(path.HorizontalLength(step)));
        }
    }
    // Steps of 0.3 walk 0, 0.3, 0.6 and 0.9; a step past 1 walks only the start.
    EXPECT_EQ(QuadraticBezier::LengthWalk(0.3f).size(), 4u);
    EXPECT_EQ(QuadraticBezier::LengthWalk(1.5f).size(), 1u);
    // A zero step gives no samples at all, unlike a step past 1, which still has the start point.
    EXPECT_TRUE(QuadraticBezier::LengthWalk(0.0f).empty());
}

TEST(CurveMoverTest, TheLeaderRunsTheCurveAtTheFlightHeightAndEndsOnTheCountedFrame) {
    ThrowingTest::ThrowingTestScene world;
    auto& leader = world.scene.CreateGameObject("Leader").AddComponent<CurveMover>();
    leader.SetStartPosition({1.0f, 0.4f, 2.0f});
    EXPECT_EQ(leader.GetTransform().GetPosition(), Vector3(1.0f, 0.4f, 2.0f));
    // The offsets are relative to the start: the end is (1 + 2, 0.4 - 1, 2 + 12) = (3, -0.6, 14).
    // Their y values are out of line with 0.9, so a leader that followed the curve's own height
    // would be caught.
    const BezieCurve curve{{-4.0f, 3.0f, 6.0f}, {2.0f, -1.0f, 12.0f}, 0.9f};
    leader.StartMove(curve, 8.0f);
    const QuadraticBezier path = QuadraticBezier::From({1.0f, 0.4f, 2.0f}, curve);
    EXPECT_NEAR(leader.GetNeededTime(), path.HorizontalLength(0.02f) / 8.0f, 1e-5f);
    EXPECT_EQ(leader.GetCurrentBezieCurveInfo().thirdPoint, Vector3(3.0f, -0.6f, 14.0f));

    int ends = 0;
    int endFrame = 0;
    int frame = 0;
    Engine::Subscription ended = CurveMover::OnEndMove.Subscribe([&] {
        ++ends;
        endFrame = frame;
    });
    // The leader is placed from the clock as it stood before the frame, so frame n shows (n - 1) *
    // 0.02 s. A travel time of 1.51 s would need ceil(75.5) + 1 = 77 frames.
    const int expectedEnd = static_cast<int>(std::ceil(leader.GetNeededTime() / 0.02f)) + 1;
    while (frame < expectedEnd + 20) {
        // Read before the frame runs, because this is the value the new position is worked out
        // from.
        const float clock = leader.GetCurrentTime();
        ++frame;
        world.Frames(1);
        // The extra 20 frames are there to catch a second end event; the position is no longer
        // compared in them.
        if (frame > expectedEnd) continue;
        // Linear travel curve: the parameter is the share of the clock.
        const float u = std::clamp(clock / leader.GetNeededTime(), 0.0f, 1.0f);
        const Vector3 on = path.Point(u);
        const Vector3 at = leader.GetTransform().GetPosition();
        EXPECT_NEAR(at.x, on.x, 1e-3f);
        EXPECT_FLOAT_EQ(at.y, 0.9f);
        EXPECT_NEAR(at.z, on.z, 1e-3f);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endFrame, expectedEnd);
    EXPECT_FALSE(leader.IsMoving());
}

TEST(CurveMoverTest, ACurveWithoutLengthEndsInItsFirstFrameAtTheStart) {
    ThrowingTest::ThrowingTestScene world;
    auto& leader = world.scene.CreateGameObject("Leader").AddComponent<CurveMover>();
    leader.SetStartPosition({0.0f, 0.5f, 3.0f});
    int ends = 0;
    Engine::Subscription ended = CurveMover::OnEndMove.Subscribe([&] { ++ends; });
    // The offsets differ from the start in y alone, so the horizontal length and the needed time
    // are zero. The leader has to end at once at a finite position, although its share of the time
    // would be zero divided by zero.
    leader.StartMove({{0.0f, 4.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, 0.5f}, 10.0f);
    EXPECT_NEAR(leader.GetNeededTime(), 0.0f, 1e-5f);
    world.Frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(leader.GetTransform().GetPosition(), Vector3(0.0f, 0.5f, 3.0f));
    world.Frames(3);
    EXPECT_EQ(ends, 1);
}
