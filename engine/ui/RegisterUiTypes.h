#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the UI components and the sprite atlas asset so screens can be written as
/// templates. RectTransform is registered for its fields; a loader puts it in place of the
/// plain transform (GameObject::UseTransform) rather than adding it.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Engine
