#pragma once
#include "engine/di/Installer.h"

namespace Installers {

/// The project-wide services of the application shell, advertising and remote settings, in
/// the order of the project's binding table: the sprite atlases (the designer asset
/// "SpriteAtlasesContainer"), the application events broadcaster (made at
/// start from its template), the mediation adapter and the ads service (the ads module's
/// installer), the remote pacing values and the HUD's resource widget provider (a new one per
/// request). The settings installer runs before it, the remote options installer after it.
class ProjectServicesInstaller final : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Installers
