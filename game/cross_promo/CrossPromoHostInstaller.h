#pragma once
#include "engine/di/Installer.h"

namespace Bowling {

/// The cross-promotion module as the game hosts it: its settings ("Settings/CrossPromo"), the
/// shared geolocation client when nothing else bound one (its address from the geolocation
/// setting), the library's analytics on the game's service road when nothing else
/// bound them, then the module itself.
class CrossPromoHostInstaller : public Engine::Installer {
  public:
    static constexpr const char* SettingsPath = "Settings/CrossPromo";

    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Bowling
