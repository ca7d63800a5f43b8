#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "level_failed_action": sent with what the player chose after losing.
class LevelFailedAction final : public CustomEvent {
  public:
    LevelFailedAction() : CustomEvent("LevelFailedAction") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(FailAction actionValue) {
        _eventParams.AddParam(CustomEventParamName::action, std::string(ToName(actionValue)));
        Send();
    }
};

}  // namespace Integration::Analytics
