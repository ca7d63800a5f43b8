/*
 * Ties the cross-promotion classes to the text names by which designer and scene files find them.
 * The names are literals, separate from the C++ identifiers: renaming a class leaves existing
 * files working, while changing a literal breaks files that use it.
 */
#include "library/cross_promo/RegisterCrossPromoTypes.h"

#include "engine/di/InstallerRegistry.h"
#include "engine/resources/TypeRegistry.h"
#include "library/cross_promo/CrossPromoController.h"
#include "library/cross_promo/CrossPromoInstaller.h"
#include "library/cross_promo/CrossPromoSettings.h"
#include "library/cross_promo/CrossPromoView.h"

namespace TorvaneCommon::CrossPromo {

void RegisterCrossPromoTypes(Engine::TypeRegistry& registry) {
    registry.RegisterAsset<CrossPromoSettings>("CrossPromoSettings");
    registry.RegisterComponent<CrossPromoView>("CrossPromoView");
}

void RegisterCrossPromoInstallers(Engine::InstallerRegistry& installers) {
    installers.Register<CrossPromoInstaller>("CrossPromoInstaller");
}

}  // namespace TorvaneCommon::CrossPromo
