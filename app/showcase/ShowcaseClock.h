#pragma once
#include <cstdint>
#include <memory>

#include "library/quests/time/IUtcClock.h"

namespace Larkspindle::Showcase {

/// The showcase's clock: another clock's time plus however far the showcase has skipped ahead,
/// so a day's quests can be renewed without waiting a day.
class ShowcaseClock final : public TorvaneCommon::Quest::IUtcClock {
  public:
    /// Reads `base` (which outlives this clock), or the system clock when it is null.
    explicit ShowcaseClock(const TorvaneCommon::Quest::IUtcClock* base);

    TorvaneCommon::Common::DateTimeExtensions::DateTime UtcNow() const override;
    /// Moves the clock `seconds` ahead.
    void Advance(std::int64_t seconds) { skipped_ += seconds; }
    /// Seconds skipped ahead so far.
    std::int64_t Skipped() const { return skipped_; }

  private:
    std::unique_ptr<TorvaneCommon::Quest::IUtcClock> ownBase_;
    const TorvaneCommon::Quest::IUtcClock& base_;
    std::int64_t skipped_ = 0;
};

}  // namespace Larkspindle::Showcase
