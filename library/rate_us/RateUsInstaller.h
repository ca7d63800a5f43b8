#pragma once
#include "engine/di/Installer.h"

namespace TorvaneCommon::RateUs {

/// Binds the rate-us module in a scene that holds its popup view. The host binds an
/// `IRateConditionalProvider` and the `RateUsConfig` (`RateSettingsInstaller`).
class RateUsInstaller : public Engine::Installer {
  public:
    /// Binds, each single: RateUsModel, RateUsService, RateUsPopupView (found in the scene),
    /// RateUsPopupModel, RateUsPopupController (with its start-up and shutdown interfaces) and
    /// IRateUs as AndroidRateUs; then registers a fresh RateUsData with the save container.
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace TorvaneCommon::RateUs
