/*
 * Keeps one 3D preview instance in step with the item it is given. DrawPreview compares the item
 * with the current one by inventory id and preview path, and swaps the instance when they differ;
 * a null item clears it. Invalidate removes the instance but leaves the current item in place.
 */
#include "library/shop/ui/ShopItemPreviewDrawer.h"

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace TorvaneCommon::Shop::Ui {

bool ShopItemPreviewDrawer::IsCurrent(const IShopItem* item) const {
    // A relisted showroom hands out new objects for the same good: the good, not the object,
    // decides whether the preview changes.
    if (!item || !currentItem_) return item == currentItem_.get();
    return item->InventoryId() == currentItem_->InventoryId() &&
           item->PreviewResourceUri() == currentItem_->PreviewResourceUri();
}

void ShopItemPreviewDrawer::DrawPreview(std::shared_ptr<const IShopItem> item) {
    // The second condition redraws the same item when its instance is gone, as after Invalidate.
    if (!IsCurrent(item.get()) || (item && !preview_)) {
        Invalidate();
        if (item) {
            Engine::Resources& resources = GetRuntime().GetModule<Engine::Resources>();
            Engine::InstantiateOptions options;
            options.parent = Root.Get() ? Root.Get() : &GetTransform();
            Engine::GameObject& instance =
                resources.Instantiate(*resources.LoadTemplate(item->PreviewResourceUri()), options);
            instance.GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
            preview_ = &instance;
        }
    }
    // Stored even when the instance stays, so CurrentItem() returns the newest entry with its
    // present lock state.
    currentItem_ = std::move(item);
}

void ShopItemPreviewDrawer::Invalidate() {
    if (Engine::GameObject* preview = preview_.Get()) preview->Destroy();
    preview_.Reset();
}

}  // namespace TorvaneCommon::Shop::Ui
