#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the physics components (bodies, colliders, joints) for designer files.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace Engine
