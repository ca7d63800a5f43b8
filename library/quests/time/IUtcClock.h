#pragma once
#include <cstdint>

#include "library/common/DateTimeExtensions.h"

namespace TorvaneCommon::Quest {

/// Where the quest module reads the current UTC time: the daily draws, their countdown. A host
/// binds its own (a showcase that skips ahead, a test that holds time still) before the module
/// installs; otherwise the module reads the system clock.
class IUtcClock {
  public:
    virtual ~IUtcClock() = default;
    /// The current UTC time.
    virtual Common::DateTimeExtensions::DateTime UtcNow() const = 0;
    /// The current UTC time in whole Unix seconds, truncated.
    std::int32_t UnixNow() const { return Common::DateTimeExtensions::ToUnixTime(UtcNow()); }
};

}  // namespace TorvaneCommon::Quest
