/*
 * Pairs four shop classes with the names that stand for them in the registry: the goods as an
 * asset, the three window parts as components. Each string is written separately from its C++
 * name.
 */
#include "library/shop/RegisterShopTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "library/shop/SimpleShopGoods.h"
#include "library/shop/ui/ShopItemPreviewDrawer.h"
#include "library/shop/ui/ShopListElement.h"
#include "library/shop/ui/ShopWindowView.h"

namespace TorvaneCommon::Shop {

void RegisterShopTypes(Engine::TypeRegistry& registry) {
    registry.RegisterAsset<SimpleShopGoods>("SimpleShopGoods");
    registry.RegisterComponent<Ui::ShopListElement>("ShopListElement");
    registry.RegisterComponent<Ui::ShopItemPreviewDrawer>("ShopItemPreviewDrawer");
    registry.RegisterComponent<Ui::ShopWindowView>("ShopWindowView");
}

}  // namespace TorvaneCommon::Shop
