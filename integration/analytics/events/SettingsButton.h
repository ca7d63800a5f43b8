#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "settings_button": sent when a settings row button is switched.
class SettingsButton final : public CustomEvent {
  public:
    SettingsButton() : CustomEvent("SettingsButton") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(ButtonType typeValue, bool actionValue) {
        _eventParams.AddParam(CustomEventParamName::type, std::string(ToName(typeValue)));
        _eventParams.AddParam(CustomEventParamName::action,
                              std::string(actionValue ? "true" : "false"));
        Send();
    }
};

}  // namespace Integration::Analytics
