#pragma once
#include "engine/di/Installer.h"

namespace Installers {

/// The "Loading" scene's one binding: its initialiser, made at once, which loads the game.
class LoadingSceneInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Installers
