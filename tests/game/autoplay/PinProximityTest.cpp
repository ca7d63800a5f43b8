/*
 * Checks the pin proximity tracker against a plain one-pin-at-a-time calculation that must agree
 * bit for bit. A tracker is built from the pins and a reach, and is then fed the track one segment
 * at a time through Pass. Pass answers for that segment alone whether a pin came within reach,
 * while Nearest keeps each pin's minimum until Reset. Random tracks cover ordinary rolls, and
 * hand-made cases cover the rounding at the edge of reach.
 */
#include "game/autoplay/PinProximity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using Bowling::PinProximity;
using Engine::Vector2;
using Engine::Vector3;

namespace {

/// The plain floor-plane distance from `point` to the segment from `a` to `b`, one pin at a time:
/// what the lanes must reproduce bit for bit.
float PlainDistance(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector2 p{point.x, point.z};
    const Vector2 s{a.x, a.z};
    const Vector2 along = Vector2{b.x, b.z} - s;
    const float lengthSquared = glm::dot(along, along);
    // The clamp keeps the nearest point on the segment and not on its endless line. A step of zero
    // length takes t as 0, since 0 / 0 would give NaN; the distance is then the one to the
    // standing ball.
    const float t = lengthSquared > 0.0f
                        ? std::clamp(glm::dot(p - s, along) / lengthSquared, 0.0f, 1.0f)
                        : 0.0f;
    return glm::distance(p, s + along * t);
}

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

struct TrackCase {
    const char* name;
    std::vector<Vector3> pins;
    std::vector<Vector3> track;
    float reach;
};

std::vector<Vector3> ScatteredPins(int count, unsigned seed) {
    // A fixed seed makes the pins repeat from run to run. Their exact places don't matter, as the
    // expected distances are computed from the same pins.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> across(-4.0f, 4.0f);
    std::uniform_real_distribution<float> along(30.0f, 50.0f);
    std::vector<Vector3> pins;
    for (int i = 0; i < count; ++i) pins.push_back({across(random), 0.0f, along(random)});
    return pins;
}

/// A bending roll from the hand to beyond the pins, with steps that shrink to nothing.
std::vector<Vector3> BendingTrack(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> wobble(-0.05f, 0.05f);
    std::vector<Vector3> track{{0.0f, 0.45f, 8.0f}};
    for (int frame = 1; frame < 160; ++frame) {
        // Runs from z 8.3 at frame 1 to 55.7 at frame 159, past the pins scattered between z 30
        // and 50.
        const float z = 8.0f + frame * 0.3f;
        track.push_back({std::sin(z * 0.1f) * 3.0f + wobble(random), 0.45f, z});
        // Repeats the point at frames 40, 80 and 120, which gives segments of zero length in the
        // middle of a track.
        if (frame % 40 == 0) track.push_back(track.back());  // the ball stands for a frame
    }
    return track;
}

}  // namespace

TEST(PinProximityTest, EveryPinComesAsNearAndIntoReachAsAPlainDistanceSays) {
    // Counts of 1, 4, 5, 6 and 10 pins cover lanes of four that are full and lanes that are only
    // partly filled.
    const std::vector<TrackCase> cases = {
        {"one pin", ScatteredPins(1, 1), BendingTrack(1), 0.67f},
        {"a full lane", ScatteredPins(4, 2), BendingTrack(2), 0.67f},
        {"one past a lane", ScatteredPins(5, 3), BendingTrack(3), 0.67f},
        {"ten pins", ScatteredPins(10, 4), BendingTrack(4), 0.67f},
        {"no reach", ScatteredPins(6, 5), BendingTrack(5), 0.0f},
        // The track passes the first pin at exactly the reach and the second one ulp beyond.
        {"on the edge of reach",
         {{0.67f, 0.0f, 0.0f}, {std::nextafter(0.67f, 1.0f), 0.0f, 0.0f}},
         {{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}},
         0.67f},
        {"a standing ball", ScatteredPins(3, 6), {{0.5f, 0.0f, 40.0f}, {0.5f, 0.0f, 40.0f}}, 2.0f},
        // The squared distance is one ulp above the rounded square of the reach, yet its root
        // is the reach itself: the pin is in reach.
        {"a square past the squared reach",
         {{0.67f, 0.0f, 0x1p-13f}},
         {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
         0.67f},
    };
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        PinProximity proximity(c.pins, c.reach);
        ASSERT_EQ(proximity.Count(), c.pins.size());
        // Starts at the largest float, the same value a fresh tracker reports, so the first
        // segment sets it.
        std::vector<float> nearest(c.pins.size(), std::numeric_limits<float>::max());
        for (size_t step = 1; step < c.track.size(); ++step) {
            bool reached = false;
            for (size_t i = 0; i < c.pins.size(); ++i) {
                const float distance = PlainDistance(c.pins[i], c.track[step - 1], c.track[step]);
                nearest[i] = std::min(nearest[i], distance);
                // `reached` starts anew for each segment, and the limit is inclusive: a distance
                // equal to the reach counts.
                reached = reached || distance <= c.reach;
            }
            // Stops at the first wrong step, as later ones would only repeat the failure.
            ASSERT_EQ(proximity.Pass(c.track[step - 1], c.track[step]), reached) << "step " << step;
        }
        for (size_t i = 0; i < c.pins.size(); ++i) {
            EXPECT_EQ(Bits(proximity.Nearest(i)), Bits(nearest[i])) << "pin " << i;
        }
    }
}

TEST(PinProximityTest, AResetForgetsTheTrackSoFar) {
    PinProximity proximity({{0.0f, 0.0f, 10.0f}, {3.0f, 0.0f, 10.0f}}, 0.5f);
    EXPECT_EQ(proximity.Nearest(0), std::numeric_limits<float>::max()) << "before any step";
    EXPECT_TRUE(proximity.Pass({0.0f, 0.0f, 9.0f}, {0.0f, 0.0f, 11.0f}));
    EXPECT_EQ(proximity.Nearest(0), 0.0f);
    // The second pin is 3 from the track, outside the reach of 0.5, yet its nearest distance is
    // recorded all the same.
    EXPECT_EQ(proximity.Nearest(1), 3.0f);
    proximity.Reset();
    EXPECT_EQ(proximity.Nearest(0), std::numeric_limits<float>::max());
    EXPECT_FALSE(proximity.Pass({5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 1.0f}));
    // The segment ends at z 1, so the nearest point is (5, 1) and the distance is the root of 4 +
    // 81, about 9.22. That is more than the 3 measured before the reset, so a minimum left over
    // would show.
    EXPECT_EQ(proximity.Nearest(1),
              PlainDistance({3.0f, 0.0f, 10.0f}, {5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 1.0f}));
}

TEST(PinProximityTest, TheLargestSquareWithinADistanceIsExactlyWhereItsRootPassesIt) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    // Includes distances whose squares underflow to 0 or overflow. For 3e19 the square would be
    // 9e38, beyond the largest float, so the answer has to be the largest finite one.
    for (const float distance : {0.0f, tiny, 1e-20f, 0.3f, 0.67f, 0.7f, 1.0f, 2.0f, 1000.0f, 3e19f,
                                 std::numeric_limits<float>::max()}) {
        SCOPED_TRACE(distance);
        const float square = PinProximity::LargestSquareWithin(distance);
        EXPECT_LE(std::sqrt(square), distance);
        // The next float up must already fail, which proves the result is the largest and not just
        // a valid one.
        EXPECT_GT(std::sqrt(std::nextafter(square, std::numeric_limits<float>::infinity())),
                  distance);
    }
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(PinProximity::LargestSquareWithin(infinity), infinity);
    for (const float none : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // Squares are never negative, so a limit below 0 admits none. The comparison also fails if
        // the limit is NaN.
        EXPECT_LT(PinProximity::LargestSquareWithin(none), 0.0f) << "no square is within " << none;
    }
}
