/*
 * Binds the shared services without the scene loader, the analytics or the application controller.
 * Except for the broadcaster and whatever the ads installer creates at start, these bindings wait
 * until they are requested.
 */
#include "app/installers/ProjectServicesInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "game/ui/hud/ResourceWidgetDataProvider.h"
#include "game/ui/hud/SpriteAtlasesContainer.h"
#include "library/profile/BaseUserProfileModel.h"
#include "integration/ads/AdsInstaller.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "integration/remote_config/LocalSettings.h"
#include "integration/remote_config/RemoteSettingsHandler.h"

namespace Installers {

void ProjectServicesInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<Core::Atlases::SpriteAtlasesContainer>()
        .FromResource("SpriteAtlasesContainer")
        .AsSingle();
    // Created at start, since application events can reach listeners only through an existing
    // component.
    container.Bind<Core::MonoEventsBroadcaster>()
        .FromComponentInNewPrefabResource("MonoEventsBroadcaster")
        .AsSingle()
        .NonLazy();
    container.Install<Integration::Ads::AdsInstaller>();
    // A request by the class or by one of its interfaces gives the same single object.
    container.BindInterfacesAndSelfTo<Integration::RemoteConfig::RemoteSettingsHandler>()
        .AsSingle();
    // A new provider per request; it needs the user profile's model when one is asked for.
    container.Bind<Bowling::ResourceWidgetDataProvider>().AsTransient();
}

}  // namespace Installers
