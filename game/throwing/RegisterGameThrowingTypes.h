#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Bowling {

/// Registers the thrower, the aiming control, the ball, the leader, the preview and the
/// ball's sweep with the designer file loaders.
void RegisterGameThrowingTypes(Engine::TypeRegistry& registry);

}  // namespace Bowling
