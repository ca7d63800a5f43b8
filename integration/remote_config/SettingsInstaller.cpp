/*
 * Hands the asset's own LocalSettings object to the container, or throws a DiError naming the
 * asset's path when that reference is unset.
 */
#include "integration/remote_config/SettingsInstaller.h"

#include "engine/di/DiContainer.h"

namespace Integration::RemoteConfig {

void SettingsInstaller::InstallBindings(Engine::DiContainer& container) {
    if (!localSettings) {
        throw Engine::DiError(GetResourcePath() + ": SettingsInstaller has no localSettings");
    }
    container.Bind<LocalSettings>().FromInstance(localSettings).AsSingle();
}

}  // namespace Integration::RemoteConfig
