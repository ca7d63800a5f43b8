/*
 * Binds what the quest showcase needs from its surroundings, filling in only what the host has not
 * bound. Saving with the profile, and the wallet's widgets, are each added when missing; the clock
 * and the quest host are added in every case.
 */
#include "app/showcase/ShowcaseInstaller.h"

#include <memory>

#include "app/showcase/ShowcaseClock.h"
#include "app/showcase/ShowcaseQuestHost.h"
#include "app/showcase/ShowcaseSaver.h"
#include "engine/di/DiContainer.h"
#include "game/ui/hud/ResourceWidgetDataProvider.h"
#include "game/ui/hud/SpriteAtlasesContainer.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/profile/UserProfileInstaller.h"
#include "library/quests/achievements/IAchievementsService.h"
#include "library/quests/daily/IDailyQuestService.h"
#include "library/save/DataContainer.h"
#include "library/save/SaveSystemInstaller.h"

namespace Larkspindle::Showcase {

void ShowcaseInstaller::InstallBindings(Engine::DiContainer& container) {
    // The save container decides for all three bindings below: a host that binds it has to bring
    // the profile too, and does its own saving.
    if (!container.HasBinding<TorvaneCommon::SaveSystem::DataContainer>()) {
        container.Install<TorvaneCommon::SaveSystem::SaveSystemInstaller>();
        container.Install<TorvaneCommon::UserProfile::UserProfileInstaller>();
        container.BindInterfacesAndSelfTo<ShowcaseSaver, Engine::IDisposable>()
            .FromNewComponentOnNewGameObject()
            .AsSingle()
            .NonLazy();
    }
    // The wallet's widgets, bound project-wide in the game; a host of its own binds them here.
    if (!container.HasBinding<Bowling::ResourceWidgetDataProvider>()) {
        container.Bind<Core::Atlases::SpriteAtlasesContainer>()
            .FromResource("SpriteAtlasesContainer")
            .AsSingle();
        container.Bind<Bowling::ResourceWidgetDataProvider>().AsTransient();
    }
    // Resolved before the showcase clock is bound to the same interface, so it finds the host's
    // clock and not this one. With none bound the result is null, and the clock falls back on
    // system time.
    auto clock =
        std::make_shared<ShowcaseClock>(container.TryResolve<TorvaneCommon::Quest::IUtcClock>());
    container.BindInterfacesAndSelfTo<ShowcaseClock, TorvaneCommon::Quest::IUtcClock>()
        .FromInstance(std::move(clock))
        .AsSingle();
    container
        .BindInterfacesAndSelfTo<ShowcaseQuestHost, Engine::IInitializable, Engine::IDisposable>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Larkspindle::Showcase
