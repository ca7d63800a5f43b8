/*
 * Pins down the edge cases of turning seconds into clock text and time points into 32-bit Unix
 * seconds and back: negative input, whole days, fractions of a second and values out of range.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "library/common/DateTimeExtensions.h"

using TorvaneCommon::Common::DateTimeExtensions;
using namespace std::chrono;

TEST(DateTimeExtensions, ToHhMmSsKeepsHoursWithinTheDayAndDropsTheSign) {
    // Whole days drop out: 90000 - 86400 = 3600 gives 01:00:00. The smallest 64-bit value has no
    // positive counterpart, so it cannot simply be negated; its remainder within a day is 55808
    // seconds, which is 15:30:08.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {3725, "01:02:05"},  {90000, "01:00:00"},
        {-5, "00:00:05"},    {0, "00:00:00"},
        {86399, "23:59:59"}, {86400, "00:00:00"},
        {-3725, "01:02:05"}, {std::numeric_limits<std::int64_t>::min(), "15:30:08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtensions::ToHhMmSs(c.seconds), c.text) << c.seconds;
    }
}

TEST(DateTimeExtensions, ToUnixTimeTruncatesTowardZero) {
    const DateTimeExtensions::DateTime epoch{};
    // Rounding down would give -1 for -900 ms and -2 for -1500 ms; truncation gives 0 and -1. Five
    // billion seconds do not fit 32 bits, so the result stops at the nearest limit instead of
    // wrapping.
    const struct {
        DateTimeExtensions::DateTime at;
        std::int32_t seconds;
    } cases[] = {
        {epoch + milliseconds(900), 0},
        {epoch - milliseconds(900), 0},
        {epoch - milliseconds(1500), -1},
        {epoch + seconds(1) + milliseconds(999), 1},
        // 2026-12-23 08:00:00 UTC
        {sys_days{year{2026} / December / 23} + hours(8), 1798012800},
        {epoch + seconds(5000000000), std::numeric_limits<std::int32_t>::max()},
        {epoch - seconds(5000000000), std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtensions::ToUnixTime(c.at), c.seconds);
    }
}

TEST(DateTimeExtensions, FromUnixTimeIsTheInverseForWholeSeconds) {
    // Whole seconds lose nothing to truncation, so the round trip is exact, up to the largest
    // 32-bit value.
    for (const std::int32_t value :
         {0, 1, -1, 1798012800, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTimeExtensions::FromUnixTime(value)), value);
    }
    EXPECT_EQ(DateTimeExtensions::FromUnixTime(1798012800),
              DateTimeExtensions::DateTime(sys_days{year{2026} / December / 23} + hours(8)));
}
