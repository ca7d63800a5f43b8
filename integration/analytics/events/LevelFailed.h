#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "level_failed": sent when a level is lost.
class LevelFailed final : public CustomEvent {
  public:
    LevelFailed() : CustomEvent("LevelFailed") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(const std::string& level_step) {
        _eventParams.AddParam(CustomEventParamName::level_step, level_step);
        Send();
    }
};

}  // namespace Integration::Analytics
