#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the UI components, the rect transform (a node's "transform" type) and the sprite
/// atlas asset so screens can be written as templates.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Engine
