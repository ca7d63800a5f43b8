#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "library/shop/IShopItem.h"

namespace TorvaneCommon::Shop::Ui {

/// Shows the selected good as a 3D model: an instance of its preview template under `Root`.
class ShopItemPreviewDrawer : public Engine::Component {
  public:
    /// Parent of the preview instance, placed by the designer.
    Engine::Handle<Engine::Transform> Root;

    static void DescribeFields(auto& fields) { fields.Field("Root", &ShopItemPreviewDrawer::Root); }

    /// Replaces the preview with an instance of `item`'s preview template (the template's local
    /// placement under `Root`, at its origin), unless `item` is already shown. `item` becomes the
    /// current item either way.
    void DrawPreview(std::shared_ptr<const IShopItem> item);
    /// Destroys the preview instance, if any.
    void Invalidate();
    /// The preview instance, or nullptr.
    Engine::GameObject* Preview() const { return preview_.Get(); }
    /// The item last drawn.
    const std::shared_ptr<const IShopItem>& CurrentItem() const { return currentItem_; }

    void OnDestroy() override { Invalidate(); }

  private:
    bool IsCurrent(const IShopItem* item) const;

    Engine::Handle<Engine::GameObject> preview_;
    std::shared_ptr<const IShopItem> currentItem_;
};

}  // namespace TorvaneCommon::Shop::Ui
