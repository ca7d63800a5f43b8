#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "rewarded_closed": sent when a rewarded video closes.
class RewardedClosed final : public CustomEvent {
  public:
    RewardedClosed() : CustomEvent("RewardedClosed") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(AdsPlace placementValue) {
        _eventParams.AddParam(CustomEventParamName::placement, std::string(ToName(placementValue)));
        Send();
    }
};

}  // namespace Integration::Analytics
