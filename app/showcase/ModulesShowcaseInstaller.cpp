/*
 * Binds the ads controller found among the scene's components, so that what is injected is that
 * one shared instance.
 */
#include "app/showcase/ModulesShowcaseInstaller.h"

#include "engine/di/DiContainer.h"
#include "integration/ads/WatchAdsController.h"

namespace Larkspindle::Showcase {

void ModulesShowcaseInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<Integration::Ads::WatchAdsController>().FromComponentInHierarchy().AsSingle();
}

}  // namespace Larkspindle::Showcase
