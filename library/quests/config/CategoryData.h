#pragma once
#include <cstdint>
#include <vector>

#include "engine/resources/Asset.h"
#include "library/quests/config/CategoryItemData.h"

namespace Quests::Config {

/// A group of daily candidates; each draw picks `Size` different tasks of it by weight.
class CategoryData : public Engine::Asset {
  public:
    std::int32_t Size = 0;
    std::vector<CategoryItemData> Items;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("Size", &CategoryData::Size);
        fields.Field("Items", &CategoryData::Items);
    }
};

}  // namespace Quests::Config
