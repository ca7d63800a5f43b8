#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the animator component and the animator controller asset for designer files.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Engine
