/*
 * Runs the shop window between a shop, which lists and sells goods, and the profile, which holds
 * the current item. Awake wires the buttons once; Show opens the shop, subscribes to both sides,
 * selects the profile's current item and fills the grid, and Hide undoes this. Clicks and finished
 * purchases move the selection, which drives highlight, preview and the profile's current item.
 * The shop and profile pointers are set between Show and Hide, and because relisting creates new
 * item objects, items are matched by inventory id.
 */
#include "library/shop/ui/ShopWindowView.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/shop/Category.h"
#include "library/shop/ShopError.h"

namespace TorvaneCommon::Shop::Ui {

void ShopWindowView::Awake() {
    // Subscribes a member function to a button. A button the designer left out is skipped, and the
    // subscription is kept in buttonClicks_ until OnDestroy, across repeated showings.
    const auto listen = [this](const Engine::Handle<Engine::Button>& button, auto action) {
        if (Engine::Button* target = button.Get()) {
            buttonClicks_.push_back(target->onClick.Subscribe([this, action] { (this->*action)(); }));
        }
    };
    listen(_unlockButton, &ShopWindowView::OnUnlockClicked);
    listen(_unlockRandomButton, &ShopWindowView::OnUnlockRandomWithReward);
    listen(_closeButton, &ShopWindowView::Hide);
}

void ShopWindowView::OnDestroy() {
    // The shop and the profile are not touched: when the window goes with its scene, the
    // scene's context (and a shop bound in it) has gone first. The subscriptions end safely
    // either way.
    buttonClicks_.clear();
    elementListeners_.clear();
    showroomUpdates_.Reset();
    walletUpdates_.Reset();
    shop_ = nullptr;
    profile_ = nullptr;
}

void ShopWindowView::Show(IShop& shop, UserProfile::BaseUserProfileModel& profile) {
    // Showing again goes through a full Hide first, so the former shop is closed and its selection
    // settled before the new pointers are set.
    if (IsShown()) Hide();
    GetGameObject().SetActive(true);
    shop_ = &shop;
    profile_ = &profile;
    // Opened before the subscription below, so the first listing does not reach FillGrid while no
    // item is selected yet; the grid is filled at the end of this method instead.
    shop.Open();
    showroomUpdates_ = shop.OnShowroomUpdated().Subscribe([this] {
        FillGrid();
        OnShowroomUpdated();
    });
    walletUpdates_ = profile.OnWalletUpdated.Subscribe([this] { OnWalletUpdate(); });
    selectedItem_ = FindShowroomItem(profile.CurrentItemId());
    if (!selectedItem_) {
        const std::string current = profile.CurrentItemId();
        // Takes back the steps above before the error leaves: subscriptions, shop and active flag.
        // With no selection, Hide leaves the profile's current item as it was.
        Hide();
        throw ShopError(fmt::format("Not found current item {0} in showroom", current));
    }
    if (ShopItemPreviewDrawer* drawer = _itemPreviewDrawer.Get()) drawer->DrawPreview(selectedItem_);
    FillGrid();
    OnSelectedItemChanged();
}

// Settles the selection, then closes. A selected good that is still locked was just previewed, so
// the profile keeps its former current item; one that has become owned is made current.
void ShopWindowView::Hide() {
    if (!IsShown()) return;
    if (selectedItem_ && selectedItem_->InventoryId() != profile_->CurrentItemId()) {
        // The showroom's current entry tells whether the good is owned by now (the selection
        // may predate a purchase made elsewhere).
        const auto current = FindShowroomItem(selectedItem_->InventoryId());
        if (current && !current->IsLocked()) profile_->SetCurrentItemId(current->InventoryId());
    }
    elementListeners_.clear();
    showroomUpdates_.Reset();
    walletUpdates_.Reset();
    // The pointers are cleared before Close, which therefore needs this local copy. Handlers that
    // run from here on find no shop or profile in the window.
    IShop* shop = shop_;
    shop_ = nullptr;
    profile_ = nullptr;
    selectedItem_.reset();
    shop->Close();
    if (ShopItemPreviewDrawer* drawer = _itemPreviewDrawer.Get()) drawer->Invalidate();
    GetGameObject().SetActive(false);
    // Raised last, when the window's state is already cleared and the object inactive.
    OnHidden.Invoke();
}

std::shared_ptr<const IShopItem> ShopWindowView::FindShowroomItem(
    const std::string& inventoryId) const {
    if (!shop_) return nullptr;
    for (const auto& item : shop_->Items()) {
        if (item->InventoryId() == inventoryId) return item;
    }
    return nullptr;
}

// Gives view i the item i and hides the views left over: with 9 views and 6 items, views 0 to 5
// are drawn and 6 to 8 hidden. Runs on Show and after each relisting.
void ShopWindowView::FillGrid() {
    const IShop::ItemList& items = shop_->Items();
    // One listener slot per view, so that a view's index also finds its subscriptions, even where
    // a handle is empty.
    elementListeners_.resize(_shopItemViews.size());
    for (size_t i = 0; i < _shopItemViews.size(); ++i) {
        ShopListElement* element = _shopItemViews[i].Get();
        if (!element) continue;
        if (i < items.size()) {
            element->Draw(items[i]);
            // Must follow Draw, which clears the highlight.
            element->Select(selectedItem_ && items[i]->InventoryId() == selectedItem_->InventoryId());
            Listen(i, *element);
            element->GetGameObject().SetActive(true);
        } else {
            elementListeners_[i] = {};
            element->GetGameObject().SetActive(false);
        }
    }
}

// Stores the cell's subscriptions in its slot, replacing those of an earlier fill. Drags are
// forwarded to the scroll view so that it can be scrolled from on top of a cell; without a scroll
// view just the click is followed.
void ShopWindowView::Listen(size_t index, ShopListElement& element) {
    ElementListeners& listeners = elementListeners_[index];
    listeners.select = element.SelectItem.Subscribe(
        [this](const std::shared_ptr<const IShopItem>& item) { OnSelectItem(item); });
    Engine::ScrollRect* scroll = _scrollView.Get();
    if (!scroll) return;
    listeners.beginDrag = element.OnBeginDragEvent.Subscribe([this](Engine::PointerEventData& data) {
        // The handle is resolved again at each drag event instead of capturing the pointer, as the
        // scroll view may be gone by then.
        if (Engine::ScrollRect* target = _scrollView.Get()) target->OnBeginDrag(data);
    });
    listeners.drag = element.OnDragEvent.Subscribe([this](Engine::PointerEventData& data) {
        if (Engine::ScrollRect* target = _scrollView.Get()) target->OnDrag(data);
    });
    listeners.endDrag = element.OnEndDragEvent.Subscribe([this](Engine::PointerEventData& data) {
        if (Engine::ScrollRect* target = _scrollView.Get()) target->OnEndDrag(data);
    });
}

void ShopWindowView::MoveHighlight(const std::string& fromId, const std::string& toId) {
    for (const auto& handle : _shopItemViews) {
        ShopListElement* element = handle.Get();
        if (!element || !element->Item()) continue;
        const std::string& id = element->Item()->InventoryId();
        // Clearing comes before setting: when both ids are equal, as after buying the selected
        // good, the cell ends up highlighted.
        if (id == fromId) element->Select(false);
        if (id == toId) element->Select(true);
    }
}

void ShopWindowView::OnSelectItem(const std::shared_ptr<const IShopItem>& item) {
    if (!item || !IsShown()) return;
    // A click on the selected good changes nothing, so no highlight, preview or profile work is
    // repeated.
    if (selectedItem_ && selectedItem_->InventoryId() == item->InventoryId()) return;
    MoveHighlight(selectedItem_ ? selectedItem_->InventoryId() : std::string(), item->InventoryId());
    selectedItem_ = item;
    if (ShopItemPreviewDrawer* drawer = _itemPreviewDrawer.Get()) drawer->DrawPreview(item);
    // An owned good becomes the profile's current item at once; a locked one is selected and
    // previewed without touching the profile.
    if (profile_->HasItem(item->InventoryId())) profile_->SetCurrentItemId(item->InventoryId());
    OnSelectedItemChanged();
}

void ShopWindowView::OnUnlockClicked() {
    UnlockItem(selectedItem_);
}

// Picks one of the locked goods in the reward category and buys it like a selected one. When none
// is left locked, the click has no effect.
void ShopWindowView::OnUnlockRandomWithReward() {
    if (!IsShown()) return;
    std::vector<std::shared_ptr<const IShopItem>> candidates;
    for (const auto& item : shop_->Items()) {
        if (item->CategoryId() == static_cast<std::int32_t>(Category::UnlockAsReward) &&
            item->IsLocked()) {
            candidates.push_back(item);
        }
    }
    if (candidates.empty()) return;
    Engine::Random& random = GetRuntime().GetModule<Engine::Random>();
    // The count is passed as the upper bound, which relies on Range excluding it: 3 candidates
    // need an index from 0 to 2.
    UnlockItem(candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))]);
}

void ShopWindowView::UnlockItem(const std::shared_ptr<const IShopItem>& item) {
    if (!IsShown() || !item || !item->IsLocked()) return;
    // The answer may come after the window is destroyed. The weak pointer is therefore tested
    // before `this` is used, and the id is copied, since relisting can replace the item meanwhile.
    std::weak_ptr<bool> alive = alive_;
    shop_->Purchase(*item, [this, alive, id = item->InventoryId()](bool success) {
        if (!alive.expired() && success) OnPurchased(id);
    });
}

void ShopWindowView::OnPurchased(const std::string& inventoryId) {
    // The answer may also arrive after Hide, when there is no shop to search and no profile to
    // update.
    if (!IsShown()) return;
    // The purchase relisted the showroom before this answer: take the good's new entry.
    std::shared_ptr<const IShopItem> bought = FindShowroomItem(inventoryId);
    if (!bought) return;
    // Also when the bought good was the selection already (the buy button): its entry changed.
    MoveHighlight(selectedItem_ ? selectedItem_->InventoryId() : std::string(), inventoryId);
    selectedItem_ = bought;
    if (ShopItemPreviewDrawer* drawer = _itemPreviewDrawer.Get()) drawer->DrawPreview(bought);
    profile_->SetCurrentItemId(inventoryId);
    OnSelectedItemChanged();
}

}  // namespace TorvaneCommon::Shop::Ui
