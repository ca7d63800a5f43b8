#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Integration::RemoteConfig {

/// Registers the remote configuration's designer assets.
void RegisterRemoteConfigTypes(Engine::TypeRegistry& registry);

}  // namespace Integration::RemoteConfig
