#pragma once
#include "engine/di/Installer.h"

namespace Installers {

/// The splash scene's one binding: its initialiser, made at once, which starts the chain.
class SplashSceneInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Installers
