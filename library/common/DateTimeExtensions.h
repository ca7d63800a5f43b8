#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace TorvaneCommon::Common {

/// Conversions between clock times, Unix seconds and countdown texts.
class DateTimeExtensions {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    /// Whole seconds from 1970-01-01 00:00:00 UTC to `dateTime`, truncated toward zero. Times
    /// beyond the 32-bit range give its nearest end rather than a wrapped value.
    static std::int32_t ToUnixTime(DateTime dateTime);
    /// 1970-01-01 00:00:00 UTC plus `seconds`.
    static DateTime FromUnixTime(std::int64_t seconds);
    /// "hh:mm:ss" of a duration: the hours within the day (whole days are dropped), and a
    /// negative duration shown by its absolute value.
    static std::string ToHhMmSs(std::int64_t seconds);
};

}  // namespace TorvaneCommon::Common
