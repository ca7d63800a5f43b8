/*
 * Turns the designer's goods into copies whose lock flag comes from the profile: a good whose id
 * the profile holds is unlocked. Initialize fills the list and subscribes; from then on a profile
 * update rebuilds the list and passes the event on, until Dispose drops the subscription.
 */
#include "library/shop/SimpleGoodsInventory.h"

#include "library/profile/BaseUserProfileModel.h"

namespace TorvaneCommon::Shop {

SimpleGoodsInventory::InventoryGood::InventoryGood(const IShopInventoryItem& source, bool isLocked)
    : inventoryId_(source.InventoryId()),
      categoryId_(source.CategoryId()),
      cost_(source.Cost()),
      currencyType_(source.CurrencyType()),
      isLocked_(isLocked) {}

SimpleGoodsInventory::SimpleGoodsInventory(
    UserProfile::BaseUserProfileModel& profile,
    std::vector<std::shared_ptr<const IShopInventoryItem>> goods)
    : profile_(profile), goods_(std::move(goods)) {}

void SimpleGoodsInventory::Initialize() {
    Rebuild();
    profileUpdates_ = profile_.OnInventoryUpdated.Subscribe([this] {
        // The rebuild comes before the event, so a listener that reads Inventory() finds the new
        // lock states.
        Rebuild();
        onInventoryUpdated_.Invoke();
    });
}

void SimpleGoodsInventory::Dispose() {
    profileUpdates_.Reset();
}

void SimpleGoodsInventory::Rebuild() {
    std::vector<std::shared_ptr<const IGood>> rebuilt;
    rebuilt.reserve(goods_.size());
    for (const auto& good : goods_) {
        rebuilt.push_back(
            std::make_shared<InventoryGood>(*good, !profile_.HasItem(good->InventoryId())));
    }
    inventory_ = std::move(rebuilt);
}

}  // namespace TorvaneCommon::Shop
