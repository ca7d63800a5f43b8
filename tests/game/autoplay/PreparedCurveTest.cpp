/*
 * Checks that a PreparedCurve gives the same floats as the AnimationCurve it was built from. Every
 * sample curve is prepared once and then read at a shared list of times, next to the plain curve.
 * The samples include the awkward shapes: no keys, a single key, an infinite tangent and two keys
 * at one time.
 */
#include "game/autoplay/PreparedCurve.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

using Bowling::PreparedCurve;
using Engine::AnimationCurve;
using Engine::Keyframe;

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
};

}  // namespace

TEST(PreparedCurveTest, EveryTimeReadsTheSameFloatAsTheCurveItself) {
    const float infinity = std::numeric_limits<float>::infinity();
    const std::vector<CurveCase> cases = {
        {"empty", AnimationCurve()},
        {"one key", AnimationCurve({Keyframe{0.5f, 3.0f, 1.0f, 1.0f}})},
        {"the leader's travel", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)},
        {"a fall", AnimationCurve::Linear(-1.0f, 4.0f, 2.5f, -3.0f)},
        {"ease in and out", AnimationCurve::EaseInOut(0.0f, 2.0f, 3.0f, -1.0f)},
        {"held", AnimationCurve::Constant(0.0f, 1.0f, 0.25f)},
        {"several keys",
         AnimationCurve({Keyframe{0.0f, 1.0f, 0.0f, -2.0f}, Keyframe{0.3f, 0.4f, -1.0f, 0.5f},
                         Keyframe{0.7f, 0.9f, 3.0f, 3.0f}, Keyframe{1.0f, 0.0f, -4.0f, 0.0f}})},
        {"a step",
         AnimationCurve({Keyframe{0.0f, 0.0f, 0.0f, infinity}, Keyframe{0.5f, 1.0f, 0.0f, 0.0f},
                         Keyframe{1.0f, 2.0f, 1.0f, 1.0f}})},
        {"keys sharing a time",
         AnimationCurve({Keyframe{0.0f, 0.0f, 1.0f, 1.0f}, Keyframe{0.5f, 1.0f, 1.0f, 1.0f},
                         Keyframe{0.5f, 5.0f, -1.0f, -1.0f}, Keyframe{1.0f, 0.0f, 0.0f, 0.0f}})},
    };
    // Picked times that fall on keys or well outside them; -0.0f compares equal to a key at 0.0f
    // but has other bits.
    std::vector<float> times{-2.0f, -0.0f, 0.5f, 1.0f, 2.5f, 3.0f, 4.0f};
    // The sweep runs from -1.2 to 3.2, a little past the earliest key at -1 and the latest at 3.
    // It starts again below the 4.0 just read, so a prepared curve must also cope with time going
    // backwards.
    for (int i = 0; i <= 400; ++i) times.push_back(-1.2f + i * 0.011f);
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedCurve prepared(c.curve);
        for (const float t : times) {
            // Comparing bits is stricter than comparing floats: 0.0f and -0.0f count as different,
            // and a NaN matches only the same NaN.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(prepared.Evaluate(t)),
                      std::bit_cast<std::uint32_t>(c.curve.Evaluate(t)))
                << "at " << t;
        }
    }
}
