/*
 * Binds the shop from its catalogue up to the shop model, each as a single instance, then uses the
 * container at once to grant the starting goods. The three unlock services share one interface, so
 * their binding order is part of the behaviour.
 */
#include "game/shop/ShopInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/shop/CoinsUnlockService.h"
#include "game/shop/GameGoodsInventory.h"
#include "game/shop/GameShop.h"
#include "game/shop/KeysUnlockService.h"
#include "game/shop/RewardUnlockService.h"
#include "game/shop/RewardedAdsRewardManager.h"
#include "game/shop/ShopCatalog.h"
#include "library/profile/BaseUserProfileModel.h"
#include "integration/ads/WatchAdsController.h"
#include "library/shop/IRewardManager.h"
#include "library/shop/UnlockManager.h"

namespace Bowling {

using namespace TorvaneCommon::Shop;
using TorvaneCommon::UserProfile::BaseUserProfileModel;

void ShopInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<ShopCatalog>().FromResource(CatalogPath).AsSingle();
    container.BindInterfacesTo<RewardedAdsRewardManager, IRewardManager>().AsSingle();
    container.BindInterfacesAndSelfTo<GameGoodsInventory, IGoodsInventory>().AsSingle();
    // Offered in this order: a reward good never reaches the wallet services.
    container.BindInterfacesTo<RewardUnlockService, IUnlockService>().AsSingle();
    container.BindInterfacesTo<CoinsUnlockService, IUnlockService>().AsSingle();
    container.BindInterfacesTo<KeysUnlockService, IUnlockService>().AsSingle();
    container.BindInterfacesAndSelfTo<UnlockManager, IUnlockManager>().AsSingle();
    container.BindInterfacesAndSelfTo<GameShop, IShop>().AsSingle();

    // Resolved during installation, so the profile must already be bound when this installer runs,
    // and the catalogue binding above must come first.
    auto& profile = container.Resolve<BaseUserProfileModel>();
    for (const std::string& good : container.Resolve<ShopCatalog>().startingGoods) {
        // The check keeps a later run from adding a second copy: a good the profile already has is
        // left as it is.
        if (!profile.HasItem(good)) profile.AddItem(good, 1);
    }
}

}  // namespace Bowling
