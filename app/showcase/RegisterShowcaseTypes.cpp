/*
 * Ties the names written in designer and scene files to the showcase's C++ classes: components go
 * into the type registry, the installer into the installer registry. The two functions share no
 * state, so neither depends on the other having run.
 */
#include "app/showcase/RegisterShowcaseTypes.h"

#include "app/showcase/ShowcaseBackNavigator.h"
#include "app/showcase/ShowcaseClock.h"
#include "app/showcase/ShowcaseClockButton.h"
#include "app/showcase/ShowcaseEventButton.h"
#include "app/showcase/ShowcaseInstaller.h"
#include "app/showcase/ShowcaseQuestWindowButton.h"
#include "app/showcase/ShowcaseResourceWidget.h"
#include "app/showcase/ShowcaseWalletButton.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/quests/achievements/IAchievementsService.h"
#include "library/quests/config/DailyQuestsConfig.h"
#include "library/quests/daily/IDailyQuestService.h"
#include "library/quests/events/IEventsLogger.h"

namespace Larkspindle::Showcase {

void RegisterShowcaseTypes(Engine::TypeRegistry& registry) {
    // Each string is the name files use and is separate from the C++ class name. Renaming the
    // class alone leaves files working, but changing the string leaves files that use the old one
    // naming an unregistered type.
    registry.RegisterComponent<ShowcaseBackNavigator>("ShowcaseBackNavigator");
    registry.RegisterComponent<ShowcaseEventButton>("ShowcaseEventButton");
    registry.RegisterComponent<ShowcaseQuestWindowButton>("ShowcaseQuestWindowButton");
    registry.RegisterComponent<ShowcaseWalletButton>("ShowcaseWalletButton");
    registry.RegisterComponent<ShowcaseClockButton>("ShowcaseClockButton");
    registry.RegisterComponent<ShowcaseResourceWidget>("ShowcaseResourceWidget");
}

void RegisterShowcaseInstallers(Engine::InstallerRegistry& installers) {
    installers.Register<ShowcaseInstaller>("ShowcaseInstaller");
}

}  // namespace Larkspindle::Showcase
