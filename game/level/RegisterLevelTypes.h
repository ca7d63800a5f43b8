#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Bowling {

/// Registers the level flow's components and the level catalogue.
void RegisterLevelTypes(Engine::TypeRegistry& registry);

}  // namespace Bowling
