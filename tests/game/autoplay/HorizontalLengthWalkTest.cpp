/*
 * Checks that a walk prepared once for a step size measures path lengths identical in every bit to
 * each path's own HorizontalLength.
 */
#include "game/autoplay/HorizontalLengthWalk.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

using Bowling::HorizontalLengthWalk;
using Bowling::QuadraticBezier;
using Engine::Vector3;

TEST(HorizontalLengthWalkTest, EveryPathMeasuresTheSameFloatAsItsOwnWalk) {
    const std::vector<QuadraticBezier> paths = {
        {},
        {{0.0f, 0.45f, 8.0f}, {0.0f, 0.45f, 19.0f}, {0.0f, 0.45f, 30.0f}},
        {{0.0f, 0.45f, 8.0f}, {-6.3f, 2.0f, 21.0f}, {2.5f, 0.0f, 41.0f}},
        {{-1.2f, 0.0f, 180.5f}, {4.0f, 0.0f, 181.0f}, {-3.0f, 0.0f, 203.25f}},
        {{1.0f, 0.0f, 1.0f}, {1.0f, 5.0f, 1.0f}, {1.0f, -5.0f, 1.0f}},  // a path standing still
    };
    const float none = std::numeric_limits<float>::quiet_NaN();
    // Steps of 0.3 and 0.7 don't divide 1 evenly; the rest are larger than 1, zero, negative or
    // not a number.
    for (const float step : {0.02f, 1.0f / 60.0f, 0.3f, 0.7f, 1.0f, 1.5f, 0.0f, -0.02f, none}) {
        SCOPED_TRACE(step);
        // One walk serves all the paths, so measuring one must not affect the next.
        const HorizontalLengthWalk walk(step);
        for (const QuadraticBezier& path : paths) {
            // Bits are compared because NaN is unequal to itself and -0 equals +0 as floats.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(walk.Length(path)),
                      std::bit_cast<std::uint32_t>(path.HorizontalLength(step)));
        }
    }
}
