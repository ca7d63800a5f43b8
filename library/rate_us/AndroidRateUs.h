#pragma once
#include "library/rate_us/IRateUs.h"

namespace TorvaneCommon::RateUs {

class RateUsPopupController;

/// The Android flow: the module's own five-star popup.
class AndroidRateUs : public IRateUs {
  public:
    /// Passes the popup controller's good ratings on as its own; `controller` outlives it.
    explicit AndroidRateUs(RateUsPopupController& rateUsPopupController);

    Engine::Event<>& OnRateApp() override { return onRateApp_; }
    /// Shows the popup.
    void MarkRated() override;

  private:
    RateUsPopupController& controller_;
    Engine::Event<> onRateApp_;
    Engine::Subscription forwarded_;
};

}  // namespace TorvaneCommon::RateUs
