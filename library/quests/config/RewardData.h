#pragma once
#include <cstdint>
#include <string>

#include "engine/resources/Asset.h"

namespace Quests::Config {

/// What a stage, a daily quest or a day's bonus pays.
class RewardData : public Engine::Asset {
  public:
    /// Currency name: "coins" or "keys".
    std::string Type;
    std::int32_t Amount = 0;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("Type", &RewardData::Type);
        fields.Field("Amount", &RewardData::Amount);
    }
};

}  // namespace Quests::Config
