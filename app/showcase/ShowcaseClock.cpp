/*
 * Adds the skipped seconds to a base clock on each reading, so time keeps running after a skip.
 */
#include "app/showcase/ShowcaseClock.h"

#include <chrono>

#include "library/quests/time/SystemUtcClock.h"

namespace Larkspindle::Showcase {

// ownBase_ is declared before base_, which may refer to it.
ShowcaseClock::ShowcaseClock(const TorvaneCommon::Quest::IUtcClock* base)
    : ownBase_(base ? nullptr : std::make_unique<TorvaneCommon::Quest::SystemUtcClock>()),
      base_(base ? *base : *ownBase_) {}

TorvaneCommon::Common::DateTimeExtensions::DateTime ShowcaseClock::UtcNow() const {
    return base_.UtcNow() + std::chrono::seconds(skipped_);
}

}  // namespace Larkspindle::Showcase
