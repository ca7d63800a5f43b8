/*
 * Ties the name "RemoteSettingsConfig" to the C++ type of that name in the registry the caller
 * passes in.
 */
#include "engine/remote_settings/RegisterRemoteSettingsTypes.h"

#include "engine/remote_settings/RemoteSettingsConfig.h"
#include "engine/resources/TypeRegistry.h"

namespace Engine {

void RegisterRemoteSettingsTypes(TypeRegistry& registry) {
    registry.RegisterAsset<RemoteSettingsConfig>("RemoteSettingsConfig");
}

}  // namespace Engine
