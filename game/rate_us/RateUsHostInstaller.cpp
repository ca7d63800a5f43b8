/*
 * Supplies the one binding the rate-us module asks for, as a single shared instance seen only
 * through its interface.
 */
#include "game/rate_us/RateUsHostInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/rate_us/PlayerLevelRateCondition.h"
#include "library/save/DataContainer.h"

namespace Bowling {

void RateUsHostInstaller::InstallBindings(Engine::DiContainer& container) {
    container.BindInterfacesTo<PlayerLevelRateCondition, TorvaneCommon::RateUs::IRateConditionalProvider>()
        .AsSingle();
}

}  // namespace Bowling
