#pragma once
#include <cstdint>

namespace Bowling {

/// Inclusive size range of a level drawn at random.
struct RandomLevelInfo {
    std::int32_t MinStagesCount = 3;
    std::int32_t MaxStagesCount = 5;

    static void DescribeFields(auto& fields) {
        fields.Field("MinStagesCount", &RandomLevelInfo::MinStagesCount);
        fields.Field("MaxStagesCount", &RandomLevelInfo::MaxStagesCount);
    }
};

}  // namespace Bowling
