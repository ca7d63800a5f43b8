#pragma once
#include "library/rate_us/IRateUs.h"

namespace TorvaneCommon::RateUs {

/// The iOS flow: the system shows its own rating sheet, so the app counts as rated at once.
class IosRateUs : public IRateUs {
  public:
    Engine::Event<>& OnRateApp() override { return onRateApp_; }
    /// Raises `OnRateApp` at once, showing nothing.
    void MarkRated() override { onRateApp_.Invoke(); }

  private:
    Engine::Event<> onRateApp_;
};

}  // namespace TorvaneCommon::RateUs
