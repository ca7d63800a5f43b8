#pragma once
#include "engine/di/Installer.h"

namespace Installers {

/// The advertising and analytics part of the project bindings as one module, for project
/// contexts assembled from module installers instead of the project installer (never both: the
/// session record would be registered twice): the mediation adapter with the same two keys and
/// the ads service, then the analytics module with the facade's networks, the event flusher
/// and buffer, in the project installer's order.
class CommonServicesInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Installers
