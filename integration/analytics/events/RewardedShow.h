#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "rewarded_show": sent when a rewarded video grants its reward.
class RewardedShow final : public CustomEvent {
  public:
    RewardedShow() : CustomEvent("RewardedShow") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(AdsPlace placementValue) {
        _eventParams.AddParam(CustomEventParamName::placement, std::string(ToName(placementValue)));
        Send();
    }
};

}  // namespace Integration::Analytics
