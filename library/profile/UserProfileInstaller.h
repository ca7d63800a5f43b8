#pragma once
#include "engine/di/Installer.h"

namespace TorvaneCommon::UserProfile {

/// Binds the profile model and registers its two records, inventory first. Runs after the
/// save system's installer and before anything that resolves the profile.
class UserProfileInstaller : public Engine::Installer {
  public:
    /// Binds `BaseUserProfileModel` as a single instance and registers `UserInventory`, then
    /// `UserData`, with the save container.
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace TorvaneCommon::UserProfile
