#pragma once
#include "engine/di/Installer.h"

namespace TorvaneCommon::CrossPromo {

/// Binds the cross-promotion module. The host binds `GeolocationManager`, `IAnalytics` and the
/// `CrossPromoSettings`.
class CrossPromoInstaller : public Engine::Installer {
  public:
    /// CrossPromoController and CrossPromoModel transient (a pair per view), CrossPromoRepository
    /// and CrossPromoAnalytics single.
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace TorvaneCommon::CrossPromo
