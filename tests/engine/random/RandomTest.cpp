/*
 * Checks the random generator against itself, against a standard 64-bit Mersenne Twister and
 * against the bounds of its ranges. Most tests use a fixed seed, so a failure repeats on the next
 * run. Each draw advances the generator's state, which makes the order and number of calls part of
 * what is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"

using namespace Engine;

TEST(Random, SameSeedGivesTheSameDrawsAndReseedingRestarts) {
    Random a(1234);
    Random b(1234);
    Random other(1235);
    std::vector<float> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float value = a.Value();
        first.push_back(value);
        EXPECT_EQ(value, b.Value());
        // Once a difference is found the short circuit stops drawing from other, which is enough
        // because one mismatch proves the seeds diverge.
        differs = differs || value != other.Value();
        EXPECT_EQ(a.Range(-5, 5), b.Range(-5, 5));
        EXPECT_EQ(a.Range(-2.0f, 3.0f), b.Range(-2.0f, 3.0f));
    }
    EXPECT_TRUE(differs);
    a.SetSeed(1234);
    EXPECT_EQ(a.GetSeed(), 1234u);
    // Getting the first value back after 300 calls shows that SetSeed rewinds the engine state as
    // well as storing the number.
    EXPECT_EQ(a.Value(), first[0]);
}

TEST(Random, DrawsAreFixedForASeedOnEveryMachine) {
    // The engine's raw output is fixed by the language: 10000th value of the default seed.
    Random standard(std::mt19937_64::default_seed);
    for (int i = 0; i < 9999; ++i) standard.NextBits();
    EXPECT_EQ(standard.NextBits(), 9981545732273789042ull);
    // Our mappings: the top 24 bits scaled to 0..1, and unbiased remainders for integers.
    Random mapped(42);
    std::mt19937_64 reference(42);
    // Shifting 64 bits right by 40 leaves 0 to 16777215, so the division can give exactly 0 and
    // exactly 1.
    EXPECT_EQ(mapped.Value(),
              static_cast<float>(static_cast<double>(reference() >> 40) / 16777215.0));
    // This matches only if Value consumed exactly one engine output, leaving both engines at their
    // second.
    EXPECT_EQ(mapped.Range(0, 10), static_cast<int>(reference() % 10));
}

TEST(Random, IntegerRangeExcludesItsMaximumAndReachesEveryOtherValue) {
    struct Case {
        int min;
        int maxExclusive;
    };
    // The last case spans 4294967295 values, more than an int can hold, so a width computed in int
    // would overflow.
    for (const Case c : {Case{0, 3}, Case{-2, 2}, Case{7, 8}, Case{-2147483647 - 1, 2147483647}}) {
        Random random(7);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        // Only the narrow ranges can be covered completely by 2000 draws.
        if (static_cast<long long>(c.maxExclusive) - c.min <= 4) {
            EXPECT_EQ(static_cast<long long>(seen.size()),
                      static_cast<long long>(c.maxExclusive) - c.min)
                << c.min << ".." << c.maxExclusive;
        }
    }
    Random random(7);
    // An empty or reversed integer range returns its minimum.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random random(99);
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
        const float ranged = random.Range(0.1f, 0.3f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.3f);
        // Float bounds may come in either order, unlike the integer ones.
        const float reversed = random.Range(3.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, UnseededGeneratorsDrawTheirOwnSeeds) {
    Random a;
    Random b;
    EXPECT_NE(a.GetSeed(), b.GetSeed());
    Random replay(a.GetSeed());
    EXPECT_EQ(replay.Value(), a.Value());
}
