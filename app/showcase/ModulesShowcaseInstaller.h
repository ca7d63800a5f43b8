#pragma once
#include "engine/di/Installer.h"

namespace Larkspindle::Showcase {

/// What the modules' showcase scene needs before the modules' own installers: the save
/// container with the profile (unless the project binds them) saved when the scene goes, and
/// the scene's ads controller, whose rewarded videos unlock the shop's reward goods.
class ModulesShowcaseInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Larkspindle::Showcase
