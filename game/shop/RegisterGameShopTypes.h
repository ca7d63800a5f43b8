#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Bowling {

/// Registers the game's shop components and assets (its catalogue, window and turntable) for
/// designer files.
void RegisterGameShopTypes(Engine::TypeRegistry& registry);

}  // namespace Bowling
