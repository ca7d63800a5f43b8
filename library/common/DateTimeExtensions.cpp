/*
 * Converts between clock time points, Unix seconds and countdown text by plain arithmetic, with no
 * time zone and no shared state.
 */
#include "library/common/DateTimeExtensions.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace TorvaneCommon::Common {

std::int32_t DateTimeExtensions::ToUnixTime(DateTime dateTime) {
    // duration_cast truncates toward zero, also before 1970.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
    // Clamping precedes the narrowing cast: 2147483648 gives 2147483647 instead of wrapping to a
    // negative time.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

DateTimeExtensions::DateTime DateTimeExtensions::FromUnixTime(std::int64_t seconds) {
    // The result must fit the clock's tick type; 64-bit nanosecond ticks reach about 292 years
    // either side of 1970.
    return DateTime(std::chrono::duration_cast<DateTime::duration>(std::chrono::seconds(seconds)));
}

std::string DateTimeExtensions::ToHhMmSs(std::int64_t seconds) {
    // Unsigned, so that the most negative value has an absolute value too.
    const std::uint64_t magnitude =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    // For example, 90061 is 25 h 1 min 1 s and gives "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", magnitude / 3600 % 24, magnitude / 60 % 60,
                       magnitude % 60);
}

}  // namespace TorvaneCommon::Common
