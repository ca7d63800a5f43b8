#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Bowling {

/// Registers every component and asset type of the game that designer files may name.
void RegisterGameTypes(Engine::TypeRegistry& registry);

}  // namespace Bowling
