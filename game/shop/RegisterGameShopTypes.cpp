/*
 * Ties each shop class to the name designer files use for it, so renaming a string here breaks the
 * files that mention it. The catalogue is an asset, the others components.
 */
#include "game/shop/RegisterGameShopTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "game/shop/GameShopWindow.h"
#include "game/shop/PreviewTurntable.h"
#include "game/shop/ShopCatalog.h"
#include "game/shop/ShopPreviewFeed.h"

namespace Bowling {

void RegisterGameShopTypes(Engine::TypeRegistry& registry) {
    registry.RegisterAsset<ShopCatalog>("ShopCatalog");
    registry.RegisterComponent<GameShopWindow>("GameShopWindow");
    registry.RegisterComponent<PreviewTurntable>("PreviewTurntable");
    registry.RegisterComponent<ShopPreviewFeed>("ShopPreviewFeed");
}

}  // namespace Bowling
