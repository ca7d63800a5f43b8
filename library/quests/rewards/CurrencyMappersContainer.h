#pragma once
#include <map>
#include <string>

#include "library/quests/rewards/ICurrencyMapper.h"

namespace TorvaneCommon::Quest {

class GoldCurrencyMapper;
class KeysCurrencyMapper;

/// The reward mappers by currency name: "coins" and "keys".
class CurrencyMappersContainer {
  public:
    /// Both mappers outlive the container.
    CurrencyMappersContainer(GoldCurrencyMapper& gold, KeysCurrencyMapper& keys);

    /// The mapper of `type`; fails with "not found mapper from : <type>" for any other name.
    ICurrencyMapper& Get(const std::string& type) const;

  private:
    std::map<std::string, ICurrencyMapper*> mappers_;
};

}  // namespace TorvaneCommon::Quest
