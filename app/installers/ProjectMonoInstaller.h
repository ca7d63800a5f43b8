#pragma once
#include "engine/di/Installer.h"

namespace Installers {

/// The game's project-wide bindings, for the whole run. Runs after the save system's and the
/// settings installers (it registers the analytics session record with the save container).
/// In order: the scene loader; the sprite atlases (the designer asset "SpriteAtlasesContainer");
/// the application events broadcaster (made at start from its template); the mediation adapter
/// and the ads service (made at start); the Firebase service (transient); the geolocation
/// manager; the common parameters; the analytics facade and its networks; the session driver;
/// the `AnalyticsData` record; the application controller (made at start); the HUD's resource
/// widget provider (transient); the event flusher and buffer (transient); the remote pacing
/// values.
class ProjectMonoInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Installers
