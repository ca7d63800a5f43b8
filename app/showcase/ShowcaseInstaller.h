#pragma once
#include "engine/di/Installer.h"

namespace Larkspindle::Showcase {

/// The showcase scene's own bindings, run before the quest module's installers: the clock the
/// showcase can skip ahead and the host that starts the quest services. When the project
/// context binds no save container and profile, the showcase binds its own and saves them on
/// focus loss and when it ends.
class ShowcaseInstaller final : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Larkspindle::Showcase
