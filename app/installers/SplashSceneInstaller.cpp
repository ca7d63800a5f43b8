/*
 * Binds the splash initialiser as non-lazy, because its construction starts the scene's flow and
 * no other object requests it here.
 */
#include "app/installers/SplashSceneInstaller.h"

#include "app/scenes/SceneLoader.h"
#include "app/scenes/SplashSceneIniter.h"
#include "engine/di/DiContainer.h"
#include "engine/scenes/SceneManager.h"

namespace Installers {

void SplashSceneInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<Core::Scenes::SplashSceneIniter>().AsSingle().NonLazy();
}

}  // namespace Installers
