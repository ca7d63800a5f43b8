#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "game/shop/GoodDescription.h"
#include "library/shop/IShopInventoryItem.h"
#include "library/shop/SimpleShopGoods.h"

namespace Bowling {

/// The game's shop content: the priced goods in showroom order, the description of each, and
/// the goods every player owns from the start.
class ShopCatalog : public Engine::Asset {
  public:
    std::vector<std::shared_ptr<TorvaneCommon::Shop::SimpleShopGoods>> goods;
    std::vector<GoodDescription> descriptions;
    /// Given to every player (the default skin, so that there is something to equip).
    std::vector<std::string> startingGoods;

    static void DescribeFields(auto& fields) {
        fields.Field("goods", &ShopCatalog::goods);
        fields.Field("descriptions", &ShopCatalog::descriptions);
        fields.Field("startingGoods", &ShopCatalog::startingGoods);
    }

    /// The goods as the goods inventory takes them.
    std::vector<std::shared_ptr<const TorvaneCommon::Shop::IShopInventoryItem>> Goods() const;
    /// The descriptions as the shop takes them.
    std::vector<std::shared_ptr<const TorvaneCommon::Shop::IShopItemDescription>> Descriptions() const;
    /// The description of `inventoryId`, or nullptr.
    const GoodDescription* FindDescription(const std::string& inventoryId) const;
};

}  // namespace Bowling
