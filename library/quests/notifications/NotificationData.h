#pragma once
#include <cstdint>

#include "library/quests/notifications/NotificationType.h"

namespace Quests::Config {
class TaskData;
}

namespace TorvaneCommon::Quest {

/// One queued notification: the task whose goal was reached, its kind and the stage reached.
struct NotificationData {
    /// The configuration's task; configurations live as long as the module.
    const Quests::Config::TaskData* Data = nullptr;
    NotificationType Type = NotificationType::Achievement;
    std::int32_t Stage = 0;
};

}  // namespace TorvaneCommon::Quest
