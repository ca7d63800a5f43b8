#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Bowling {

/// Registers the autoplay player.
void RegisterAutoplayTypes(Engine::TypeRegistry& registry);

}  // namespace Bowling
