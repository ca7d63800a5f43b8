/*
 * Hands the catalogue's content to the shop in the pointer types it expects. Goods are shared with
 * the catalogue, while descriptions are copied.
 */
#include "game/shop/ShopCatalog.h"

namespace Bowling {

std::vector<std::shared_ptr<const TorvaneCommon::Shop::IShopInventoryItem>> ShopCatalog::Goods() const {
    return {goods.begin(), goods.end()};
}

std::vector<std::shared_ptr<const TorvaneCommon::Shop::IShopItemDescription>>
ShopCatalog::Descriptions() const {
    std::vector<std::shared_ptr<const TorvaneCommon::Shop::IShopItemDescription>> all;
    all.reserve(descriptions.size());
    for (const GoodDescription& description : descriptions) {
        // A copy owns itself, so it stays valid apart from the catalogue but doesn't follow later
        // edits to it.
        all.push_back(std::make_shared<GoodDescription>(description));
    }
    return all;
}

const GoodDescription* ShopCatalog::FindDescription(const std::string& inventoryId) const {
    for (const GoodDescription& description : descriptions) {
        // The first match wins if an id is listed twice. The pointer leads into the vector and is
        // valid only until that changes.
        if (description.inventoryId == inventoryId) return &description;
    }
    return nullptr;
}

}  // namespace Bowling
