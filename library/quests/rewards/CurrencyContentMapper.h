#pragma once
#include <memory>
#include <vector>

namespace Quests::Config {
class RewardData;
}

namespace TorvaneCommon::Quest {

class CurrencyMappersContainer;

/// Pays rewards into the wallet through the mapper of each reward's currency.
class CurrencyContentMapper {
  public:
    /// `mappers` outlives this object.
    explicit CurrencyContentMapper(CurrencyMappersContainer& mappers) : mappers_(mappers) {}

    /// Pays `reward`; fails for a currency without mapper.
    void ApplyContent(const Quests::Config::RewardData& reward);
    /// Pays each reward in list order.
    void ApplyContent(const std::vector<std::shared_ptr<Quests::Config::RewardData>>& rewards);

  private:
    CurrencyMappersContainer& mappers_;
};

}  // namespace TorvaneCommon::Quest
