#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the engine core's own types (Transform) that designer files may name.
void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace Engine
