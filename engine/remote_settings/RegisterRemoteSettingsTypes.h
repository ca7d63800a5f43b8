#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the remote settings service's designer asset.
void RegisterRemoteSettingsTypes(TypeRegistry& registry);

}  // namespace Engine
