#pragma once
#include <string>
#include <utility>

namespace Sdk {

/// A rewarded placement as the mediation SDK reports it with a granted reward.
class IronSourcePlacement {
  public:
    IronSourcePlacement() = default;
    IronSourcePlacement(std::string placementName, std::string rewardName, int rewardAmount)
        : placementName_(std::move(placementName)),
          rewardName_(std::move(rewardName)),
          rewardAmount_(rewardAmount) {}

    const std::string& getPlacementName() const { return placementName_; }
    const std::string& getRewardName() const { return rewardName_; }
    int getRewardAmount() const { return rewardAmount_; }
    /// "<placement> : <reward name> : <amount>".
    std::string ToString() const {
        return placementName_ + " : " + rewardName_ + " : " + std::to_string(rewardAmount_);
    }

  private:
    std::string placementName_;
    std::string rewardName_;
    int rewardAmount_ = 0;
};

}  // namespace Sdk
