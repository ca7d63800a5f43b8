/*
 * Binds the designer's config into the container, throwing first when none is set so that a null
 * instance is not bound.
 */
#include "library/rate_us/RateSettingsInstaller.h"

#include "engine/di/DiContainer.h"

namespace TorvaneCommon::RateUs {

void RateSettingsInstaller::InstallBindings(Engine::DiContainer& container) {
    if (!rateUsConfig) throw Engine::DiError("RateSettingsInstaller: no rateUsConfig set");
    container.Bind<RateUsConfig>().FromInstance(rateUsConfig);
}

}  // namespace TorvaneCommon::RateUs
