#pragma once
#include <cstdint>

namespace TorvaneCommon::Quest {

/// Which kind of goal a notification announces.
enum class NotificationType : std::int32_t { Achievement = 0, DailyQuest = 1 };

}  // namespace TorvaneCommon::Quest
