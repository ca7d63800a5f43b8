#pragma once
#include "engine/di/Installer.h"

namespace TorvaneCommon::SaveSystem {

/// Binds the one `DataContainer` of the run, saving under the application's persistent data
/// folder. Runs before every installer that registers a record.
class SaveSystemInstaller : public Engine::Installer {
  public:
    /// Binds `DataContainer` as a single instance.
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace TorvaneCommon::SaveSystem
