#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "library/shop/IGoodsInventory.h"
#include "library/shop/IShop.h"
#include "library/shop/IShopItemDescription.h"
#include "library/shop/IUnlockManager.h"

namespace TorvaneCommon::Shop {

/// The shop model: the goods inventory joined with the host's descriptions into a showroom of
/// items grouped by category (categories in order of their first good), bought through the
/// unlock manager.
class SimpleShop : public IShop {
  public:
    /// One showroom entry: a good's price and lock state with its description's resources.
    class ShopGood : public IShopItem {
      public:
        ShopGood(const IGood& good, const IShopItemDescription& description);
        const std::string& InventoryId() const override { return inventoryId_; }
        const std::string& IconResourceUri() const override { return iconResourceUri_; }
        const std::string& PreviewResourceUri() const override { return previewResourceUri_; }
        bool IsLocked() const override { return isLocked_; }
        std::int32_t CategoryId() const override { return categoryId_; }
        float Cost() const override { return cost_; }
        const std::string& CurrencyType() const override { return currencyType_; }

      private:
        std::string inventoryId_;
        std::string iconResourceUri_;
        std::string previewResourceUri_;
        bool isLocked_;
        std::int32_t categoryId_;
        float cost_;
        std::string currencyType_;
    };

    /// `inventory` and `unlockManager` outlive the shop.
    SimpleShop(IGoodsInventory& inventory, IUnlockManager& unlockManager,
               std::vector<std::shared_ptr<const IShopItemDescription>> descriptions);

    const ItemList& Items() const override { return items_; }
    Engine::Event<>& OnShowroomUpdated() override { return onShowroomUpdated_; }
    /// Fails with "Not found goods of category {0} in showroom" for a category without goods.
    const ItemList& GetCategoryItems(std::int32_t category) const override;
    /// Initialises the inventory, lists the showroom, then relists it on every inventory event.
    void Open() override;
    /// Hands the item's good to the unlock manager; an item no good matches calls back false.
    void Purchase(const IShopItem& item, IUnlockService::Callback callback) override;
    /// Disposes the inventory and stops relisting.
    void Close() override;

  private:
    /// Builds the showroom afresh and raises `OnShowroomUpdated`. Fails with "Not found
    /// description of good {0}" for a good the descriptions lack.
    void ListShowroom();
    const IShopItemDescription& DescriptionOf(const std::string& inventoryId) const;

    IGoodsInventory& inventory_;
    IUnlockManager& unlockManager_;
    std::vector<std::shared_ptr<const IShopItemDescription>> descriptions_;
    std::vector<std::pair<std::int32_t, ItemList>> showroom_;
    ItemList items_;
    Engine::Event<> onShowroomUpdated_;
    Engine::Subscription inventoryUpdates_;
};

}  // namespace TorvaneCommon::Shop
