#include "library/save/SaveSystemInstaller.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/DurableStorage.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::SaveSystem {

void SaveSystemInstaller::InstallBindings(Engine::DiContainer& container) {
    // Made here rather than by the container: the folder and the log are not services. Making
    // it touches no file; the first registration does.
    auto& application = container.Resolve<Engine::ApplicationInfo>();
    Engine::Runtime& runtime = container.GetRuntime();
    auto dataContainer =
        std::make_shared<DataContainer>(application.PersistentDataPath(), runtime.GetLog(),
                                        runtime.FindModule<Engine::DurableStorage>());
    container.Bind<DataContainer>().FromInstance(std::move(dataContainer)).AsSingle();
}

}  // namespace TorvaneCommon::SaveSystem
