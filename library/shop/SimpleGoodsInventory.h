#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "library/shop/IGoodsInventory.h"
#include "library/shop/IShopInventoryItem.h"

namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace TorvaneCommon::Shop {

/// The designer's goods with the lock state the profile gives them, rebuilt whenever the
/// profile's inventory changes while initialised.
class SimpleGoodsInventory : public IGoodsInventory {
  public:
    /// A copy of one designer good, locked while the profile lacks its id.
    class InventoryGood : public IGood {
      public:
        InventoryGood(const IShopInventoryItem& source, bool isLocked);
        const std::string& InventoryId() const override { return inventoryId_; }
        std::int32_t CategoryId() const override { return categoryId_; }
        std::int32_t Cost() const override { return cost_; }
        const std::string& CurrencyType() const override { return currencyType_; }
        bool IsLocked() const override { return isLocked_; }

      private:
        std::string inventoryId_;
        std::int32_t categoryId_;
        std::int32_t cost_;
        std::string currencyType_;
        bool isLocked_;
    };

    /// `profile` outlives the inventory. Starts with an empty list.
    SimpleGoodsInventory(UserProfile::BaseUserProfileModel& profile,
                         std::vector<std::shared_ptr<const IShopInventoryItem>> goods);

    const std::vector<std::shared_ptr<const IGood>>& Inventory() const override {
        return inventory_;
    }
    Engine::Event<>& OnInventoryUpdated() override { return onInventoryUpdated_; }
    /// Rebuilds the list and follows the profile's inventory event.
    void Initialize() override;
    /// Stops following the profile.
    void Dispose() override;

  private:
    void Rebuild();

    UserProfile::BaseUserProfileModel& profile_;
    std::vector<std::shared_ptr<const IShopInventoryItem>> goods_;
    std::vector<std::shared_ptr<const IGood>> inventory_;
    Engine::Event<> onInventoryUpdated_;
    Engine::Subscription profileUpdates_;
};

}  // namespace TorvaneCommon::Shop
