#pragma once
#include <string>

#include "library/rate_us/RateUsConfig.h"

namespace TorvaneCommon::RateUs {

/// What the popup needs of the settings.
class RateUsPopupModel {
  public:
    /// `config` outlives the model.
    explicit RateUsPopupModel(RateUsConfig& config) : config_(config) {}

    /// The store address opened after a good rating.
    const std::string& RateUrl() const { return config_.RateUrl; }

  private:
    RateUsConfig& config_;
};

}  // namespace TorvaneCommon::RateUs
