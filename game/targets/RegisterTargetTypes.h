#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Bowling {

/// Registers the components of what the ball can hit.
void RegisterTargetTypes(Engine::TypeRegistry& registry);

}  // namespace Bowling
