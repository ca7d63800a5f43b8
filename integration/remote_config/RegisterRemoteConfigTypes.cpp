/*
 * Registers two asset types under fixed text names: the pacing values and the installer whose
 * field points at them. Renaming a class leaves its registered name unchanged.
 */
#include "integration/remote_config/RegisterRemoteConfigTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "integration/remote_config/LocalSettings.h"
#include "integration/remote_config/SettingsInstaller.h"

namespace Integration::RemoteConfig {

void RegisterRemoteConfigTypes(Engine::TypeRegistry& registry) {
    registry.RegisterAsset<LocalSettings>("LocalSettings");
    registry.RegisterAsset<SettingsInstaller>("SettingsInstaller");
}

}  // namespace Integration::RemoteConfig
