#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Bowling {

/// Registers the pool manager, the pool marker and the pooled effect.
void RegisterPoolTypes(Engine::TypeRegistry& registry);

}  // namespace Bowling
