#pragma once
#include "game/shop/ShopCatalog.h"
#include "library/shop/SimpleGoodsInventory.h"

namespace Bowling {

/// The goods inventory over the game's catalogue.
class GameGoodsInventory : public TorvaneCommon::Shop::SimpleGoodsInventory {
  public:
    GameGoodsInventory(TorvaneCommon::UserProfile::BaseUserProfileModel& profile, ShopCatalog& catalog)
        : SimpleGoodsInventory(profile, catalog.Goods()) {}
};

}  // namespace Bowling
