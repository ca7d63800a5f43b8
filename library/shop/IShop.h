#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "library/shop/IShopItem.h"
#include "library/shop/IUnlockService.h"

namespace TorvaneCommon::Shop {

/// The showroom a shop window shows, and buying from it.
class IShop {
  public:
    using ItemList = std::vector<std::shared_ptr<const IShopItem>>;

    virtual ~IShop() = default;
    /// Every showroom item: the categories in order of first appearance, each in designer order.
    virtual const ItemList& Items() const = 0;
    /// Raised after the showroom was listed again.
    virtual Engine::Event<>& OnShowroomUpdated() = 0;
    /// The showroom items of one category; fails for a category without goods.
    virtual const ItemList& GetCategoryItems(std::int32_t category) const = 0;
    /// Lists the showroom and starts following the inventory.
    virtual void Open() = 0;
    /// Unlocks `item`'s good through the unlock services; `callback` hears the outcome.
    virtual void Purchase(const IShopItem& item, IUnlockService::Callback callback) = 0;
    /// Stops following the inventory.
    virtual void Close() = 0;
};

}  // namespace TorvaneCommon::Shop
