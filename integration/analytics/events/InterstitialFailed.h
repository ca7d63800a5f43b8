#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "interstitial_failed": sent when an interstitial fails to show.
class InterstitialFailed final : public CustomEvent {
  public:
    InterstitialFailed() : CustomEvent("InterstitialFailed") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(const std::string& errorValue) {
        _eventParams.AddParam(CustomEventParamName::error, errorValue);
        Send();
    }
};

}  // namespace Integration::Analytics
