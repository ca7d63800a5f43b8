/*
 * Fills one shop cell from an item and reports clicks on it. Draw stores the item before anything
 * else, because ShouldShowPrice and OnPointerClick read the stored one, then updates the icon,
 * lock, price and highlight. A part whose handle resolves to nothing is skipped, so a cell may be
 * built without it. Loaded pixels become a new sprite that the image component then holds.
 */
#include "library/shop/ui/ShopListElement.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/render/ImageFile.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "library/shop/Category.h"

namespace TorvaneCommon::Shop::Ui {

namespace {

void SetActive(const Engine::Handle<Engine::GameObject>& part, bool active) {
    if (Engine::GameObject* object = part.Get()) object->SetActive(active);
}

}  // namespace

std::string ShopListElement::FormatCost(float cost) {
    // A cost of 99.5 is shown as "100" and one of 99.4 as "99".
    return fmt::format("{0}", std::llround(cost));
}

void ShopListElement::Draw(std::shared_ptr<const IShopItem> item) {
    item_ = std::move(item);
    // A null item is stored too, but the parts keep their last look.
    if (!item_) return;
    DrawIcon(item_->IconResourceUri());
    SetActive(LockState, item_->IsLocked());
    SetActive(PriceHolder, ShouldShowPrice());
    if (Engine::Text* cost = Cost.Get()) cost->SetText(FormatCost(item_->Cost()));
    Select(false);
}

bool ShopListElement::ShouldShowPrice() const {
    return item_ && item_->IsLocked() &&
           item_->CategoryId() == static_cast<std::int32_t>(Category::UnlockForCoins);
}

void ShopListElement::Select(bool isSelected) {
    SetActive(Selection, isSelected);
}

void ShopListElement::OnPointerClick(Engine::PointerEventData& eventData) {
    eventData.Use();
    SelectItem.Invoke(item_);
}

void ShopListElement::DrawIcon(const std::string& resourcePath) {
    Engine::Image* icon = ItemIcon.Get();
    // The image is checked before the path is stored, so a cell without one does not count the
    // icon as drawn.
    if (!icon || resourcePath == iconPath_) return;
    // Stored before loading, so a file that fails is not tried again until the path changes.
    iconPath_ = resourcePath;
    Engine::Runtime& runtime = GetRuntime();
    Engine::Resources* resources = runtime.FindModule<Engine::Resources>();
    std::shared_ptr<Engine::ImageData> pixels;
    if (resources) {
        // The icon's path comes from the catalogue's text; it may not lead outside the assets.
        try {
            pixels = Engine::LoadImageFile(resources->AssetFile(resourcePath + ".png"),
                                           runtime.GetLog());
        } catch (const Engine::ResourceError& error) {
            runtime.GetLog().Error("shop icon of '{}': {}", GetGameObject().GetName(),
                                   error.what());
        }
    }
    // Clearing the sprite keeps a failed load from leaving the previous item's icon in the cell.
    if (!pixels) {
        icon->SetSprite(nullptr);
        return;
    }
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = resourcePath;
    sprite->width = static_cast<float>(pixels->width);
    sprite->height = static_cast<float>(pixels->height);
    // Moved last, since the size is read from the pixels above.
    sprite->image = std::move(pixels);
    icon->SetSprite(std::move(sprite));
}

}  // namespace TorvaneCommon::Shop::Ui
