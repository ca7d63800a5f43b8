#pragma once
#include "library/rate_us/IRateConditionalProvider.h"

namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace Bowling {

/// The rate-us prompt's condition: the profile's level counter (`UserData::Level`).
class PlayerLevelRateCondition : public TorvaneCommon::RateUs::IRateConditionalProvider {
  public:
    /// `dataContainer` holds `UserData` and outlives this object.
    explicit PlayerLevelRateCondition(TorvaneCommon::SaveSystem::DataContainer& dataContainer)
        : dataContainer_(dataContainer) {}

    std::int32_t GetConditionalValue() const override;

  private:
    TorvaneCommon::SaveSystem::DataContainer& dataContainer_;
};

}  // namespace Bowling
