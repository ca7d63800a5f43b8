#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Bowling {

/// Registers the screens, HUD widgets, captions, tutorial and sound components and the sprite
/// atlas container under the names designer files use.
void RegisterGameUiTypes(Engine::TypeRegistry& registry);

}  // namespace Bowling
