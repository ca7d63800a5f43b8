/*
 * Resolves the save container while bindings are still being installed, so that container must
 * already be bound when this runs.
 */
#include "app/installers/GameProfileInstaller.h"

#include "engine/di/DiContainer.h"
#include "library/profile/UserStats.h"
#include "library/save/DataContainer.h"

namespace Installers {

void GameProfileInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Resolve<TorvaneCommon::SaveSystem::DataContainer>()
        .RegisterSaveable<TorvaneCommon::UserProfile::UserStats>();
}

}  // namespace Installers
