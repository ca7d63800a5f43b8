#pragma once
#include <cstdint>

#include "engine/resources/Asset.h"

namespace Quests::Config {

/// One stage's target.
class ConditionData : public Engine::Asset {
  public:
    /// Progress to reach.
    std::int32_t Value = 0;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) { fields.Field("Value", &ConditionData::Value); }
};

}  // namespace Quests::Config
