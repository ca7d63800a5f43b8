#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "level_completed": sent when a level is won.
class LevelCompleted final : public CustomEvent {
  public:
    LevelCompleted() : CustomEvent("LevelCompleted") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(int attempts_count) {
        _eventParams.AddParam(CustomEventParamName::attempts_count, attempts_count);
        Send();
    }
};

}  // namespace Integration::Analytics
