#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "library/shop/IShop.h"
#include "library/shop/ui/ShopItemPreviewDrawer.h"
#include "library/shop/ui/ShopListElement.h"

namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace TorvaneCommon::Shop::Ui {

/// The shop window: a fixed grid of list elements over the showroom, a 3D preview of the
/// selected good, a buy button and a button that unlocks a random reward good. Selecting an
/// owned good equips it (the profile's current item); closing equips the selected good when
/// it is owned.
class ShopWindowView : public Engine::Component {
  public:
    /// The grid's cells in showroom order; their number caps how many goods are shown.
    std::vector<Engine::Handle<ShopListElement>> _shopItemViews;
    Engine::Handle<ShopItemPreviewDrawer> _itemPreviewDrawer;
    /// Buys the selected good.
    Engine::Handle<Engine::Button> _unlockButton;
    /// Unlocks a random locked reward good.
    Engine::Handle<Engine::Button> _unlockRandomButton;
    /// Hides the window.
    Engine::Handle<Engine::Button> _closeButton;
    /// Optional scroll view around the grid; drags that begin on a cell move it.
    Engine::Handle<Engine::ScrollRect> _scrollView;

    static void DescribeFields(auto& fields) {
        fields.Field("_shopItemViews", &ShopWindowView::_shopItemViews);
        fields.Field("_itemPreviewDrawer", &ShopWindowView::_itemPreviewDrawer);
        fields.Field("_unlockButton", &ShopWindowView::_unlockButton);
        fields.Field("_unlockRandomButton", &ShopWindowView::_unlockRandomButton);
        fields.Field("_closeButton", &ShopWindowView::_closeButton);
        fields.Field("_scrollView", &ShopWindowView::_scrollView);
    }

    /// Raised after the window was hidden.
    Engine::Event<> OnHidden;

    /// Activates the window, opens `shop`, selects the showroom item of the profile's current
    /// item and fills the grid. Both must outlive the shown window. Fails when no showroom good
    /// has the current item's id.
    void Show(IShop& shop, UserProfile::BaseUserProfileModel& profile);
    /// Equips the selected good when it is owned and not equipped yet, drops every
    /// subscription, closes the shop, clears the preview and deactivates the window.
    void Hide();
    /// True between Show and Hide.
    bool IsShown() const { return shop_ != nullptr; }

    /// Buys the selected good (the buy button).
    void OnUnlockClicked();
    /// Unlocks one locked reward good chosen uniformly with the shared random generator; does
    /// nothing when every reward good is owned (the random-reward button).
    void OnUnlockRandomWithReward();

    /// The selected showroom item, or nullptr while hidden.
    const std::shared_ptr<const IShopItem>& SelectedItem() const { return selectedItem_; }

    void Awake() override;
    void OnDestroy() override;

  protected:
    /// Called on every wallet event while shown.
    virtual void OnWalletUpdate() {}
    /// Called after the grid was refilled on a showroom event.
    virtual void OnShowroomUpdated() {}
    /// Called after another good became the selected one (also the first selection of Show).
    virtual void OnSelectedItemChanged() {}

    IShop* GetShop() const { return shop_; }
    UserProfile::BaseUserProfileModel* GetProfile() const { return profile_; }
    /// The showroom's current item for `inventoryId`, or nullptr.
    std::shared_ptr<const IShopItem> FindShowroomItem(const std::string& inventoryId) const;

  private:
    struct ElementListeners {
        Engine::Subscription select;
        Engine::Subscription beginDrag;
        Engine::Subscription drag;
        Engine::Subscription endDrag;
    };

    void FillGrid();
    void Listen(size_t index, ShopListElement& element);
    void OnSelectItem(const std::shared_ptr<const IShopItem>& item);
    void MoveHighlight(const std::string& fromId, const std::string& toId);
    void UnlockItem(const std::shared_ptr<const IShopItem>& item);
    void OnPurchased(const std::string& inventoryId);

    IShop* shop_ = nullptr;
    UserProfile::BaseUserProfileModel* profile_ = nullptr;
    std::shared_ptr<const IShopItem> selectedItem_;
    std::vector<ElementListeners> elementListeners_;
    Engine::Subscription showroomUpdates_;
    Engine::Subscription walletUpdates_;
    std::vector<Engine::Subscription> buttonClicks_;
    // Purchases answered after the window has gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TorvaneCommon::Shop::Ui
