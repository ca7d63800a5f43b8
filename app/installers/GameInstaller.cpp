/*
 * Registers the game scene's objects with the container, each as a single shared instance.
 * Components are looked up in the scene's hierarchy, so they must exist there by the time they are
 * resolved.
 */
#include "app/installers/GameInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/platform/PreferenceStore.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerProgressContainer.h"
#include "game/presentation/camera/CameraController.h"
#include "game/throwing/ShootSystem.h"
#include "integration/ads/WatchAdsController.h"

namespace Installers {

void GameInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<Bowling::CameraController>().FromComponentInHierarchy().AsSingle();
    container.Bind<Bowling::LevelController>().FromComponentInHierarchy().AsSingle();
    container.Bind<Bowling::ShootSystem>().FromComponentInHierarchy().AsSingle();
    // Bound under its own type and the analytics interface together, so that both requests reach
    // the same progress container.
    container
        .BindInterfacesAndSelfTo<Bowling::PlayerProgressContainer,
                                 Integration::Analytics::AnalyticsProgress>()
        .AsSingle();
    container.Bind<Integration::Ads::WatchAdsController>().FromComponentInHierarchy().AsSingle();
}

}  // namespace Installers
