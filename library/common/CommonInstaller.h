#pragma once
#include "engine/di/Installer.h"

namespace TorvaneCommon::Common {

/// Binds the library's save-on-exit `GameController`.
class CommonInstaller : public Engine::Installer {
  public:
    /// Binds `GameController` as a single component made on a new object at first request.
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace TorvaneCommon::Common
