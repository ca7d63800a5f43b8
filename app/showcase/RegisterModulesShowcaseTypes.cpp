/*
 * Ties the showcase's module controls, settings asset and installers to the names they are known
 * by. Types and installers go into separate registries, so a host has to call both functions.
 */
#include "app/showcase/RegisterModulesShowcaseTypes.h"

#include "app/showcase/ModulesShowcaseInstaller.h"
#include "app/showcase/ShowcasePromoInstaller.h"
#include "app/showcase/ShowcasePromoSettings.h"
#include "app/showcase/ShowcaseRateUsPanel.h"
#include "app/showcase/ShowcaseShopButton.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/resources/TypeRegistry.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/rate_us/RateUsConfig.h"
#include "library/rate_us/RateUsService.h"
#include "library/save/DataContainer.h"
#include "library/shop/IShop.h"

namespace Larkspindle::Showcase {

void RegisterModulesShowcaseTypes(Engine::TypeRegistry& registry) {
    // Each string is the lookup key and is independent of the class name, so renaming a class
    // leaves files that use the key valid.
    registry.RegisterComponent<ShowcaseShopButton>("ShowcaseShopButton");
    registry.RegisterComponent<ShowcaseRateUsPanel>("ShowcaseRateUsPanel");
    registry.RegisterAsset<ShowcasePromoSettings>("ShowcasePromoSettings");
}

void RegisterModulesShowcaseInstallers(Engine::InstallerRegistry& installers) {
    installers.Register<ModulesShowcaseInstaller>("ModulesShowcaseInstaller");
    installers.Register<ShowcasePromoInstaller>("ShowcasePromoInstaller");
}

}  // namespace Larkspindle::Showcase
