/*
 * Binds the scene's initialiser as non-lazy, since constructing it is what starts the load of the
 * game scene.
 */
#include "app/installers/LoadingSceneInstaller.h"

#include "app/scenes/LoadingSceneIniter.h"
#include "app/scenes/SceneLoader.h"
#include "engine/di/DiContainer.h"
#include "engine/routines/CoroutineScheduler.h"

namespace Installers {

void LoadingSceneInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<Core::Scenes::LoadingSceneIniter>().AsSingle().NonLazy();
}

}  // namespace Installers
