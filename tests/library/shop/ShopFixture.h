/*
 * Sets up a complete shop for one test, on a temporary save folder and with a reward source the
 * test controls. A test fills the wallet and items through the profile, buys through Shop(), and
 * looks at the outcome through Item(), the profile or the inventory. Inventory() and Shop() create
 * their objects on the first call and return the same ones afterwards. Reward requests wait in a
 * queue until Answer is called, so the state between request and answer can be checked.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/profile/UserData.h"
#include "library/profile/UserInventory.h"
#include "library/save/DataContainer.h"
#include "library/shop/BaseUnlockWithRewardService.h"
#include "library/shop/BaseUnlockWithSpendableService.h"
#include "library/shop/IRewardManager.h"
#include "library/shop/IShopItemDescription.h"
#include "library/shop/SimpleGoodsInventory.h"
#include "library/shop/SimpleShop.h"
#include "library/shop/SimpleShopGoods.h"
#include "library/shop/UnlockManager.h"
#include "tests/engine/support/TempFolder.h"

namespace ShopTests {

using namespace TorvaneCommon::Shop;
using TorvaneCommon::UserProfile::BaseUserProfileModel;

/// A reward source whose availability the test sets and whose answer the test gives later.
class FakeRewardManager : public IRewardManager {
  public:
    bool available = true;
    // Requests wait here, oldest first, instead of being answered inside GetReward.
    std::vector<std::function<void(bool)>> pending;

    bool IsRewardAvailable() const override { return available; }
    void GetReward(std::function<void(bool)> callback) override {
        pending.push_back(std::move(callback));
    }
    /// Answers the oldest request.
    void Answer(bool rewarded) {
        // Needs at least one waiting request, because front() on an empty vector is undefined. The
        // callback is taken out of the queue before it runs, so it may ask for another reward
        // without disturbing the call in progress.
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(rewarded);
    }
};

// Adds no behaviour, so tests exercise the base class itself.
class RewardService : public BaseUnlockWithRewardService {
  public:
    RewardService(BaseUserProfileModel& profile, IRewardManager& rewards)
        : BaseUnlockWithRewardService(profile, rewards) {}
};

// T is the type of cost the service handles. The fixture uses std::int32_t, and one test uses
// float to get a service that takes none of its goods.
template <class T>
class SpendService : public BaseUnlockWithSpendableService<T> {
  public:
    explicit SpendService(BaseUserProfileModel& profile)
        : BaseUnlockWithSpendableService<T>(profile) {}
};

struct Description : IShopItemDescription {
    std::string id;
    std::string icon;
    std::string preview;
    Description(std::string id_, std::string icon_, std::string preview_)
        : id(std::move(id_)), icon(std::move(icon_)), preview(std::move(preview_)) {}
    const std::string& InventoryId() const override { return id; }
    const std::string& IconUri() const override { return icon; }
    const std::string& PreviewItemUri() const override { return preview; }
};

inline std::shared_ptr<const IShopInventoryItem> Good(std::string id, Category category,
                                                      std::int32_t cost, std::string currency) {
    auto good = std::make_shared<SimpleShopGoods>();
    good->_inventoryId = std::move(id);
    good->_category = category;
    good->_cost = cost;
    good->_currencyType = std::move(currency);
    return good;
}

/// A profile in a temporary save folder and a shop over `goods`, each with a description
/// "Icons/<id>" / "Previews/<id>", bought through [reward service, integer spend service].
class ShopFixture {
  public:
    explicit ShopFixture(std::vector<std::shared_ptr<const IShopInventoryItem>> goods)
        : goods_(std::move(goods)) {
        // All members with initializers are built before this body runs, so the profile already
        // exists when the two records are registered.
        container.RegisterSaveable<TorvaneCommon::UserProfile::UserInventory>()
            .RegisterSaveable<TorvaneCommon::UserProfile::UserData>();
        // Descriptions follow the order of the goods, so pop_back on the list removes the one for
        // the last good.
        for (const auto& good : goods_) {
            descriptions.push_back(std::make_shared<Description>(
                good->InventoryId(), "Icons/" + good->InventoryId(),
                "Previews/" + good->InventoryId()));
        }
    }

    // Keep this order. Members are built from top to bottom and each uses ones above it: the
    // container the folder and log, the services the profile, the manager the services.
    // Destruction runs the other way round, so users go before what they use.
    EngineTests::TempFolder data;
    Engine::Log log;
    TorvaneCommon::SaveSystem::DataContainer container{data.Path(), log};
    BaseUserProfileModel profile{container};
    FakeRewardManager rewards;
    RewardService rewardService{profile, rewards};
    SpendService<std::int32_t> spendService{profile};
    UnlockManager unlockManager{profile, {&rewardService, &spendService}};
    std::vector<std::shared_ptr<const IShopItemDescription>> descriptions;

    SimpleGoodsInventory& Inventory() {
        if (!inventory_) inventory_ = std::make_unique<SimpleGoodsInventory>(profile, goods_);
        return *inventory_;
    }
    /// The shop, made on first use (so tests can change the descriptions first).
    SimpleShop& Shop() {
        // Uses Inventory(), so the shop and the test see the same inventory object.
        if (!shop_) shop_ = std::make_unique<SimpleShop>(Inventory(), unlockManager, descriptions);
        return *shop_;
    }
    /// The showroom item of `id`.
    const IShopItem& Item(const std::string& id) {
        // Searches the shop's present list on each call; tests look an item up again after a
        // change to the profile.
        for (const auto& item : Shop().Items()) {
            if (item->InventoryId() == id) return *item;
        }
        // A misspelled id ends the test with that id in the message.
        throw std::runtime_error("no showroom item " + id);
    }
    std::vector<std::string> ItemIds() {
        std::vector<std::string> ids;
        for (const auto& item : Shop().Items()) ids.push_back(item->InventoryId());
        return ids;
    }

  private:
    std::vector<std::shared_ptr<const IShopInventoryItem>> goods_;
    std::unique_ptr<SimpleGoodsInventory> inventory_;
    std::unique_ptr<SimpleShop> shop_;
};

}  // namespace ShopTests
