#pragma once
#include "engine/di/Installer.h"

namespace Bowling {

/// What the rate-us module needs of the game: the player's level as its condition. The scene
/// also lists the settings asset installer ("RateUs/RateSettingsInstaller") and
/// "RateUsInstaller".
class RateUsHostInstaller : public Engine::Installer {
  public:
    /// Binds IRateConditionalProvider to PlayerLevelRateCondition.
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Bowling
