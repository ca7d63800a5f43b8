#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "interstitial_show": sent when an interstitial show is requested.
class InterstitialShow final : public CustomEvent {
  public:
    InterstitialShow() : CustomEvent("InterstitialShow") {}
};

}  // namespace Integration::Analytics
