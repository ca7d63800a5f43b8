#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "session_end": sent just before a new analytics session replaces the current one.
class SessionEnd final : public CustomEvent {
  public:
    SessionEnd() : CustomEvent("SessionEnd") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(int session_attempts_count, int level_attempts_count) {
        _eventParams.AddParam(CustomEventParamName::session_attempts_count, session_attempts_count);
        _eventParams.AddParam(CustomEventParamName::level_attempts_count, level_attempts_count);
        Send();
    }
};

}  // namespace Integration::Analytics
