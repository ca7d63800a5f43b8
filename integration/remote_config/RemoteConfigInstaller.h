#pragma once
#include "engine/di/Installer.h"

namespace Integration::RemoteConfig {

/// Binds the remote options monitor of RemoteConfig, one for the context, under the options
/// monitor interface and the container's start-up and shutdown interfaces.
class RemoteConfigInstaller final : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Integration::RemoteConfig
