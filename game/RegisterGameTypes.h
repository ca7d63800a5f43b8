#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Bowling {

/// Registers every game type designer files may name, area by area.
void RegisterGameTypes(Engine::TypeRegistry& registry);

}  // namespace Bowling
