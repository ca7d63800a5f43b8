#pragma once
#include <memory>

#include "engine/di/Installer.h"
#include "engine/resources/Asset.h"
#include "integration/remote_config/LocalSettings.h"

namespace Integration::RemoteConfig {

/// A designer asset that installs the designer settings the services read: the local ad
/// pacing. Runs in the project-wide context.
class SettingsInstaller : public Engine::Asset, public Engine::Installer {
  public:
    std::shared_ptr<LocalSettings> localSettings;

    /// Binds `localSettings` as the one LocalSettings.
    void InstallBindings(Engine::DiContainer& container) override;

    static void DescribeFields(auto& fields) {
        fields.Field("localSettings", &SettingsInstaller::localSettings);
    }
};

}  // namespace Integration::RemoteConfig
