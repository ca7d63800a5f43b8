#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "rewarded_failed": sent when a rewarded video fails to show.
class RewardedFailed final : public CustomEvent {
  public:
    RewardedFailed() : CustomEvent("RewardedFailed") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(AdsPlace placementValue, const std::string& errorValue) {
        _eventParams.AddParam(CustomEventParamName::placement, std::string(ToName(placementValue)));
        _eventParams.AddParam(CustomEventParamName::error, errorValue);
        Send();
    }
};

}  // namespace Integration::Analytics
