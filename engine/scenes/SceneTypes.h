#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the scene area's designer types (BuildSettings).
void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace Engine
