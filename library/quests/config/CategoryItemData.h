#pragma once
#include <cstdint>
#include <memory>

#include "library/quests/config/TaskData.h"

namespace Quests::Config {

/// One candidate of a daily category: a task and its draw weight. A plain value inside its
/// category, not an asset of its own.
struct CategoryItemData {
    std::int32_t Weight = 0;
    std::shared_ptr<Config::TaskData> TaskData;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("Weight", &CategoryItemData::Weight);
        fields.Field("TaskData", &CategoryItemData::TaskData);
    }
};

}  // namespace Quests::Config
