#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "mini_level_start": sent when a mini level starts.
class MiniLevelStart final : public CustomEvent {
  public:
    MiniLevelStart() : CustomEvent("MiniLevelStart") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(const std::string& level_step) {
        _eventParams.AddParam(CustomEventParamName::level_step, level_step);
        Send();
    }
};

}  // namespace Integration::Analytics
