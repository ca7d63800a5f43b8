#pragma once
#include "engine/di/Installer.h"

namespace Installers {

/// The project-wide bindings of the game, for the whole run. Runs after the save system's and
/// the settings installers (it registers the analytics session record with the save container).
/// In order: the scene loader; the Firebase service (transient); the geolocation manager; the
/// common parameters; the analytics facade and its networks; the session driver; the
/// `AnalyticsData` record; the event flusher and buffer (transient).
class ProjectMonoInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Installers
