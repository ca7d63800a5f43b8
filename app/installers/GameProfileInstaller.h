#pragma once
#include "engine/di/Installer.h"

namespace Installers {

/// The game's own profile record: registers `UserStats` (the player's running score), which
/// the library's profile installer leaves to the games that keep one. Runs after the save
/// system's installer.
class GameProfileInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Installers
