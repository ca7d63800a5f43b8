#include "library/quests/events/AbstractProgressCounter.h"

#include <algorithm>
#include <limits>

#include "library/quests/config/TaskData.h"

namespace TorvaneCommon::Quest {

std::int32_t AbstractProgressCounter::Advanced(const Quests::Config::TaskData& task,
                                               std::int32_t old, std::int32_t value) {
    if (task.TriggerData->Rewrite) return value;
    // Held at the 32-bit limits rather than wrapping round to a wrong progress.
    const std::int64_t sum = std::int64_t{old} + value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace TorvaneCommon::Quest
