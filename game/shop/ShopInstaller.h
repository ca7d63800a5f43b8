#pragma once
#include "engine/di/Installer.h"

namespace Bowling {

/// The game's shop: its catalogue, rewards as rewarded videos, the goods inventory over the
/// profile, the unlock services (rewarded video first, then coins, then keys), the unlock
/// manager and the shop model. The profile and the scene's `WatchAdsController` come from
/// other installers. Gives every player the catalogue's starting goods.
class ShopInstaller : public Engine::Installer {
  public:
    /// Resource path of the catalogue.
    static constexpr const char* CatalogPath = "Shop/ShopCatalog";

    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Bowling
