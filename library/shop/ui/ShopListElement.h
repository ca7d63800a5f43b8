#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/shop/IShopItem.h"

namespace TorvaneCommon::Shop::Ui {

/// One cell of the shop grid: the good's icon, a lock while it is locked, the price of locked
/// coin goods and a highlight when selected. A click selects the good; drags that begin on the
/// cell are passed on, so that a scroll view around the grid can follow them.
class ShopListElement : public Engine::Component,
                        public Engine::IPointerClickHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
  public:
    /// Shown while the good is locked.
    Engine::Handle<Engine::GameObject> LockState;
    /// Shown when the price applies (`ShouldShowPrice`).
    Engine::Handle<Engine::GameObject> PriceHolder;
    Engine::Handle<Engine::Text> Cost;
    /// The highlight of the selected cell.
    Engine::Handle<Engine::GameObject> Selection;
    Engine::Handle<Engine::Image> ItemIcon;

    /// Raised by a click with the item shown.
    Engine::Event<const std::shared_ptr<const IShopItem>&> SelectItem;
    Engine::Event<Engine::PointerEventData&> OnBeginDragEvent;
    Engine::Event<Engine::PointerEventData&> OnDragEvent;
    Engine::Event<Engine::PointerEventData&> OnEndDragEvent;

    static void DescribeFields(auto& fields) {
        fields.Field("LockState", &ShopListElement::LockState);
        fields.Field("PriceHolder", &ShopListElement::PriceHolder);
        fields.Field("Cost", &ShopListElement::Cost);
        fields.Field("Selection", &ShopListElement::Selection);
        fields.Field("ItemIcon", &ShopListElement::ItemIcon);
    }

    /// Shows `item`: its icon (the image file at the resource path `IconResourceUri`), the lock,
    /// the price rounded to a whole number, and no highlight.
    void Draw(std::shared_ptr<const IShopItem> item);
    /// True only for a locked item of the coins category: reward and key goods show no price.
    bool ShouldShowPrice() const;
    /// Shows or hides the highlight.
    void Select(bool isSelected);
    /// The item shown, or nullptr before the first Draw.
    const std::shared_ptr<const IShopItem>& Item() const { return item_; }

    /// The cost as the price label shows it: rounded half away from zero, no separators.
    static std::string FormatCost(float cost);

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override { OnBeginDragEvent.Invoke(eventData); }
    void OnDrag(Engine::PointerEventData& eventData) override { OnDragEvent.Invoke(eventData); }
    void OnEndDrag(Engine::PointerEventData& eventData) override { OnEndDragEvent.Invoke(eventData); }

  private:
    void DrawIcon(const std::string& resourcePath);

    std::shared_ptr<const IShopItem> item_;
    // The icon is read from its file only when the path changes.
    std::string iconPath_;
};

}  // namespace TorvaneCommon::Shop::Ui
