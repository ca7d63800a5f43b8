#pragma once
#include <functional>

namespace TorvaneCommon::Shop {

/// The host's source of rewards (a rewarded advertisement, for instance).
class IRewardManager {
  public:
    virtual ~IRewardManager() = default;
    /// Whether a reward can be obtained now.
    virtual bool IsRewardAvailable() const = 0;
    /// Obtains a reward for the player and calls back once, later, with the outcome.
    virtual void GetReward(std::function<void(bool rewarded)> callback) = 0;
};

}  // namespace TorvaneCommon::Shop
