#pragma once
#include "engine/di/Installer.h"

namespace Larkspindle::Showcase {

/// What the showcase adds for the shop, rate-us and cross-promotion modules before their own
/// installers: the scene's ads controller, whose rewarded videos unlock the shop's reward goods.
class ModulesShowcaseInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Larkspindle::Showcase
