#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Integration::Analytics {

/// Registers the game scene's analytics holders.
void RegisterAnalyticsTypes(Engine::TypeRegistry& registry);

}  // namespace Integration::Analytics
