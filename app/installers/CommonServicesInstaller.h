#pragma once
#include "engine/di/Installer.h"

namespace Installers {

/// The analytics part of the project bindings as one module, for project contexts assembled
/// from module installers instead of the project installer (never both: the session record
/// would be registered twice). Binds what the project installer binds for analytics, with the
/// facade's networks, the event flusher and buffer, in the same order.
class CommonServicesInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Installers
