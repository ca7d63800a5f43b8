#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "mini_level_completed": sent when a mini level is completed.
class MiniLevelCompleted final : public CustomEvent {
  public:
    MiniLevelCompleted() : CustomEvent("MiniLevelCompleted") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(int completion_time_sec, const std::string& level_step) {
        _eventParams.AddParam(CustomEventParamName::completion_time_sec, completion_time_sec);
        _eventParams.AddParam(CustomEventParamName::level_step, level_step);
        Send();
    }
};

}  // namespace Integration::Analytics
