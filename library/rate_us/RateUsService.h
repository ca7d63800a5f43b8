#pragma once
#include "engine/events/Event.h"

namespace TorvaneCommon::RateUs {

class IRateUs;
class RateUsModel;

/// The entry point a host calls at the moments it chooses to ask for a rating.
class RateUsService {
  public:
    /// Both outlive the service; records the rating whenever `rateUs` reports one.
    RateUsService(RateUsModel& rateUsModel, IRateUs& rateUs);

    /// Starts the platform's rating flow when the model allows it; does nothing otherwise.
    void ShowRateWindow();
    /// Records the rating.
    void MarkRated();

  private:
    RateUsModel& model_;
    IRateUs& rateUs_;
    Engine::Subscription rated_;
};

}  // namespace TorvaneCommon::RateUs
