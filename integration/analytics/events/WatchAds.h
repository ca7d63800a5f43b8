#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "watch_ads": sent when an advertisement is watched.
class WatchAds final : public CustomEvent {
  public:
    WatchAds() : CustomEvent("WatchAds") {}
    using CustomEvent::WriteAndSend;
    /// Sets this event's own parameters, then sends it.
    void WriteAndSend(AdsType typeValue, AdsPlace placementValue) {
        _eventParams.AddParam(CustomEventParamName::type, std::string(ToName(typeValue)));
        _eventParams.AddParam(CustomEventParamName::placement, std::string(ToName(placementValue)));
        Send();
    }
};

}  // namespace Integration::Analytics
