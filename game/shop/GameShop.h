#pragma once
#include "game/shop/ShopCatalog.h"
#include "library/shop/SimpleShop.h"

namespace Bowling {

/// The shop model with the game's descriptions of its goods.
class GameShop : public TorvaneCommon::Shop::SimpleShop {
  public:
    GameShop(TorvaneCommon::Shop::IGoodsInventory& inventory,
             TorvaneCommon::Shop::IUnlockManager& unlockManager, ShopCatalog& catalog)
        : SimpleShop(inventory, unlockManager, catalog.Descriptions()) {}
};

}  // namespace Bowling
