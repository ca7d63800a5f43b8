#pragma once
#include <cstdint>
#include <string>

#include "engine/resources/Asset.h"
#include "library/shop/Category.h"
#include "library/shop/IShopInventoryItem.h"

namespace TorvaneCommon::Shop {

/// A designer asset for one good: its inventory id, category, price and currency.
class SimpleShopGoods : public Engine::Asset, public IShopInventoryItem {
  public:
    std::string _inventoryId;
    Category _category = Category::UnlockForCoins;
    std::int32_t _cost = 0;
    /// Not read by the shop: lock state always comes from the inventory.
    bool _isLocked = true;
    /// "coins", "keys" or "reward".
    std::string _currencyType;

    const std::string& InventoryId() const override { return _inventoryId; }
    std::int32_t CategoryId() const override { return static_cast<std::int32_t>(_category); }
    std::int32_t Cost() const override { return _cost; }
    const std::string& CurrencyType() const override { return _currencyType; }
    bool IsLocked() const override { return _isLocked; }

    static void DescribeFields(auto& fields) {
        fields.Field("_inventoryId", &SimpleShopGoods::_inventoryId);
        fields.Field("_category", &SimpleShopGoods::_category);
        fields.Field("_cost", &SimpleShopGoods::_cost);
        fields.Field("_isLocked", &SimpleShopGoods::_isLocked);
        fields.Field("_currencyType", &SimpleShopGoods::_currencyType);
    }
};

}  // namespace TorvaneCommon::Shop
