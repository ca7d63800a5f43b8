#pragma once
#include "engine/di/Installer.h"

namespace Integration::Ads {

/// The ads module's bindings for a context that is put together from module installers: the
/// mediation adapter (one, with the two platform application keys of the integration
/// settings) and the ads service (one, made and initialised when the context starts).
class AdsInstaller final : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Integration::Ads
