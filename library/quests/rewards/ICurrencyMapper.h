#pragma once

namespace Quests::Config {
class RewardData;
}

namespace TorvaneCommon::Quest {

/// Pays one kind of reward into the player's wallet.
class ICurrencyMapper {
  public:
    virtual ~ICurrencyMapper() = default;
    /// Pays `reward`.
    virtual void Apply(const Quests::Config::RewardData& reward) = 0;
};

}  // namespace TorvaneCommon::Quest
