/*
 * Supplies the current time from the system clock, read anew on each call.
 */
#pragma once
#include <chrono>

#include "library/quests/time/IUtcClock.h"

namespace TorvaneCommon::Quest {

/// The system's clock.
class SystemUtcClock final : public IUtcClock {
  public:
    Common::DateTimeExtensions::DateTime UtcNow() const override {
        // system_clock counts from the Unix epoch in UTC, so no time zone conversion is needed.
        return std::chrono::system_clock::now();
    }
};

}  // namespace TorvaneCommon::Quest
