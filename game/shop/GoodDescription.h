#pragma once
#include <string>

#include "library/shop/IShopItemDescription.h"

namespace Bowling {

/// How the game shows one good: its display name, icon and 3D preview template.
struct GoodDescription : TorvaneCommon::Shop::IShopItemDescription {
    std::string inventoryId;
    /// The name the shop window shows for the selected good.
    std::string title;
    /// Resource path of the icon image (a PNG without its extension).
    std::string iconUri;
    /// Resource path of the preview template.
    std::string previewItemUri;

    const std::string& InventoryId() const override { return inventoryId; }
    const std::string& IconUri() const override { return iconUri; }
    const std::string& PreviewItemUri() const override { return previewItemUri; }

    static void DescribeFields(auto& fields) {
        fields.Field("inventoryId", &GoodDescription::inventoryId);
        fields.Field("title", &GoodDescription::title);
        fields.Field("iconUri", &GoodDescription::iconUri);
        fields.Field("previewItemUri", &GoodDescription::previewItemUri);
    }
};

}  // namespace Bowling
