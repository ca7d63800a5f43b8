/*
 * Ties the names used in designer and scene files to C++ types, with assets and components going
 * to one registry and installers to another.
 */
#include "library/rate_us/RegisterRateUsTypes.h"

#include "engine/di/InstallerRegistry.h"
#include "engine/resources/TypeRegistry.h"
#include "library/rate_us/RateSettingsInstaller.h"
#include "library/rate_us/RateUsConfig.h"
#include "library/rate_us/RateUsInstaller.h"
#include "library/rate_us/RateUsPopupView.h"

namespace TorvaneCommon::RateUs {

void RegisterRateUsTypes(Engine::TypeRegistry& registry) {
    registry.RegisterAsset<RateUsConfig>("RateUsConfig");
    registry.RegisterAsset<RateSettingsInstaller>("RateSettingsInstaller");
    registry.RegisterComponent<RateUsPopupView>("RateUsPopupView");
}

void RegisterRateUsInstallers(Engine::InstallerRegistry& installers) {
    // Scene files refer to the installer by this string, so changing it here means updating them
    // too.
    installers.Register<RateUsInstaller>("RateUsInstaller");
}

}  // namespace TorvaneCommon::RateUs
