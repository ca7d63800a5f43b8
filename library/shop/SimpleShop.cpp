/*
 * Joins the inventory's goods with their descriptions into a showroom kept in two forms: lists per
 * category and one flat list in the same order. Open initialises the inventory, lists once and
 * then relists on inventory events; Close ends that. Purchases go the other way: the window's item
 * is matched by id to the inventory's good, which the unlock manager receives.
 */
#include "library/shop/SimpleShop.h"

#include <algorithm>

#include <fmt/format.h>

#include "library/shop/ShopError.h"

namespace TorvaneCommon::Shop {

SimpleShop::ShopGood::ShopGood(const IGood& good, const IShopItemDescription& description)
    : inventoryId_(good.InventoryId()),
      iconResourceUri_(description.IconUri()),
      previewResourceUri_(description.PreviewItemUri()),
      isLocked_(good.IsLocked()),
      categoryId_(good.CategoryId()),
      cost_(static_cast<float>(good.Cost())),
      currencyType_(good.CurrencyType()) {}

SimpleShop::SimpleShop(IGoodsInventory& inventory, IUnlockManager& unlockManager,
                       std::vector<std::shared_ptr<const IShopItemDescription>> descriptions)
    : inventory_(inventory), unlockManager_(unlockManager), descriptions_(std::move(descriptions)) {}

// Scans the few categories in turn. The returned reference points into showroom_, so it holds
// until the next listing replaces that member.
const IShop::ItemList& SimpleShop::GetCategoryItems(std::int32_t category) const {
    for (const auto& [id, items] : showroom_) {
        if (id == category) return items;
    }
    throw ShopError(fmt::format("Not found goods of category {0} in showroom", category));
}

void SimpleShop::Open() {
    inventory_.Initialize();
    // SimpleGoodsInventory fills its list in Initialize without raising its event, so the first
    // listing has to be made here.
    ListShowroom();
    inventoryUpdates_ = inventory_.OnInventoryUpdated().Subscribe([this] { ListShowroom(); });
}

void SimpleShop::Close() {
    inventory_.Dispose();
    inventoryUpdates_.Reset();
}

void SimpleShop::Purchase(const IShopItem& item, IUnlockService::Callback callback) {
    for (const auto& good : inventory_.Inventory()) {
        if (good->InventoryId() != item.InventoryId()) continue;
        // The good is kept alive for the whole call: a rebuild during the unlock replaces the
        // inventory's list.
        const std::shared_ptr<const IGood> held = good;
        // The result can be ignored, because UnlockManager reports a good that no service takes
        // through the callback as well.
        unlockManager_.Unlock(*held, std::move(callback));
        return;
    }
    if (callback) callback(false);
}

const IShopItemDescription& SimpleShop::DescriptionOf(const std::string& inventoryId) const {
    const auto found = std::find_if(descriptions_.begin(), descriptions_.end(),
                                    [&](const auto& description) {
                                        return description->InventoryId() == inventoryId;
                                    });
    if (found == descriptions_.end()) {
        throw ShopError(fmt::format("Not found description of good {0}", inventoryId));
    }
    return **found;
}

void SimpleShop::ListShowroom() {
    std::vector<std::pair<std::int32_t, ItemList>> showroom;
    for (const auto& good : inventory_.Inventory()) {
        // A missing description throws here, before the members change, so the previous showroom
        // stays whole and no event is raised.
        auto item = std::make_shared<const ShopGood>(*good, DescriptionOf(good->InventoryId()));
        auto list = std::find_if(showroom.begin(), showroom.end(),
                                 [&](const auto& entry) { return entry.first == good->CategoryId(); });
        // The first good of a category opens its list. Goods a, b, c of categories 2, 1, 2 give
        // the lists 2: a, c and 1: b, and so the flat order a, c, b.
        if (list == showroom.end()) {
            showroom.emplace_back(good->CategoryId(), ItemList{});
            list = std::prev(showroom.end());
        }
        list->second.push_back(std::move(item));
    }
    ItemList items;
    for (const auto& [category, list] : showroom) items.insert(items.end(), list.begin(), list.end());
    // Both forms are replaced before the event, so listeners see them agree.
    showroom_ = std::move(showroom);
    items_ = std::move(items);
    onShowroomUpdated_.Invoke();
}

}  // namespace TorvaneCommon::Shop
