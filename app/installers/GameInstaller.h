#pragma once
#include "engine/di/Installer.h"

namespace Installers {

/// The game scene's bindings: its camera rig, level controller and shooter found in the scene,
/// the one progress record container, and the screens' watch-ads controller found in the
/// scene. None is made before it is first asked for.
class GameInstaller final : public Engine::Installer {
  public:
    /// Binds, in order: CameraController, LevelController, ShootSystem, PlayerProgressContainer,
    /// WatchAdsController.
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Installers
