#pragma once

namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace TorvaneCommon::RateUs {

class IRateConditionalProvider;
class RateUsConfig;

/// Decides whether the prompt may be shown and records a good rating in `RateUsData`.
class RateUsModel {
  public:
    /// All three outlive the model; the container holds `RateUsData`.
    RateUsModel(SaveSystem::DataContainer& dataContainer, RateUsConfig& rateUsConfig,
                IRateConditionalProvider& rateConditionalProvider);

    /// False once rated; otherwise whether the host's value has reached the threshold.
    bool CanShowRateWindow() const;
    /// Records the rating in the saved record (written at the container's next save).
    void MarkRated();

  private:
    SaveSystem::DataContainer& dataContainer_;
    RateUsConfig& config_;
    IRateConditionalProvider& provider_;
};

}  // namespace TorvaneCommon::RateUs
