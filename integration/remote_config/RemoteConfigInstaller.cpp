/*
 * Binds one monitor under three interfaces, so the object consumers get as IOptionsMonitor is the
 * same one whose Initialize subscribes to remote updates and whose Dispose ends the subscription.
 */
#include "integration/remote_config/RemoteConfigInstaller.h"

#include "engine/di/DiContainer.h"
#include "integration/remote_config/RemoteConfig.h"
#include "integration/remote_config/RemoteOptionsMonitor.h"

namespace Integration::RemoteConfig {

void RemoteConfigInstaller::InstallBindings(Engine::DiContainer& container) {
    container
        .BindInterfacesTo<RemoteOptionsMonitor<RemoteConfig>, IOptionsMonitor<RemoteConfig>,
                          Engine::IInitializable, Engine::IDisposable>()
        .AsSingle();
}

}  // namespace Integration::RemoteConfig
