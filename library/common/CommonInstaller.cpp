/*
 * Registers a single GameController, created as a component on its own new object so that the
 * engine's focus and destroy hooks reach it.
 */
#include "library/common/CommonInstaller.h"

#include "engine/di/DiContainer.h"
#include "library/common/GameController.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::Common {

void CommonInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<GameController>().AsSingle().FromNewComponentOnNewGameObject();
}

}  // namespace TorvaneCommon::Common
