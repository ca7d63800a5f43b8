/*
 * Makes the profile model available for injection and registers its records for saving. The save
 * container is resolved during installation, so it must already be bound by then.
 */
#include "library/profile/UserProfileInstaller.h"

#include "engine/di/DiContainer.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/profile/UserData.h"
#include "library/profile/UserInventory.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::UserProfile {

void UserProfileInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<BaseUserProfileModel>().AsSingle();
    container.Resolve<SaveSystem::DataContainer>()
        .RegisterSaveable<UserInventory>()
        .RegisterSaveable<UserData>();
}

}  // namespace TorvaneCommon::UserProfile
