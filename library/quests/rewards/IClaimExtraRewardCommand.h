#pragma once

namespace Engine {
class Transform;
}

namespace Quests::Config {
class RewardData;
}

namespace TorvaneCommon::Quest {

/// Claims the day's bonus from the daily quest window.
class IClaimExtraRewardCommand {
  public:
    virtual ~IClaimExtraRewardCommand() = default;
    /// Claims `reward`, the bonus the window shows. `from` and `to` are not used yet.
    virtual void Execute(const Quests::Config::RewardData& reward, Engine::Transform& from,
                         Engine::Transform& to) = 0;
};

}  // namespace TorvaneCommon::Quest
