#pragma once
#include "engine/di/Installer.h"

namespace Larkspindle::Showcase {

/// What the modules' showcase scene needs before the modules' own installers: the save
/// container with the profile (unless the project binds them) saved when the scene goes, and
/// the rewards the shop's reward goods are unlocked with.
class ModulesShowcaseInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace Larkspindle::Showcase
