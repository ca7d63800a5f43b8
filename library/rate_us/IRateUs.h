#pragma once
#include "engine/events/Event.h"

namespace TorvaneCommon::RateUs {

/// A platform's rating flow.
class IRateUs {
  public:
    virtual ~IRateUs() = default;
    /// Raised when the player has rated the app well.
    virtual Engine::Event<>& OnRateApp() = 0;
    /// Starts the flow; recording the rating is left to the listeners of `OnRateApp`.
    virtual void MarkRated() = 0;
};

}  // namespace TorvaneCommon::RateUs
