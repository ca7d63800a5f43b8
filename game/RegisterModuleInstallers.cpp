/*
 * Fills one registry from two sources: the game's installers are added here by type and name,
 * while the libraries add their own. The quoted names are what scene files refer to, so changing
 * one breaks the scenes using it.
 */
#include "game/RegisterModuleInstallers.h"

#include "engine/di/InstallerRegistry.h"
#include "game/cross_promo/CrossPromoHostInstaller.h"
#include "game/rate_us/RateUsHostInstaller.h"
#include "game/shop/ShopInstaller.h"
#include "library/cross_promo/RegisterCrossPromoTypes.h"
#include "library/rate_us/RegisterRateUsTypes.h"

namespace Bowling {

void RegisterModuleInstallers(Engine::InstallerRegistry& installers) {
    installers.Register<ShopInstaller>("ShopInstaller");
    installers.Register<RateUsHostInstaller>("RateUsHostInstaller");
    installers.Register<CrossPromoHostInstaller>("CrossPromoHostInstaller");
    TorvaneCommon::RateUs::RegisterRateUsInstallers(installers);
    TorvaneCommon::CrossPromo::RegisterCrossPromoInstallers(installers);
}

}  // namespace Bowling
