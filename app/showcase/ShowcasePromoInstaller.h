#pragma once
#include "engine/di/Installer.h"

namespace Larkspindle::Showcase {

/// The cross-promotion of the showcase, shown without network: starts the stand-in publisher
/// server over the sample banners ("Settings/ShowcasePromo"), points the module's
/// configuration and geolocation addresses at it, sends the module's events down the analytics
/// service road, and installs the module. The server lives as long as the scene.
class ShowcasePromoInstaller : public Engine::Installer {
  public:
    static constexpr const char* SettingsPath = "Settings/ShowcasePromo";

    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Larkspindle::Showcase
