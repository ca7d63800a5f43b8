#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Core {

/// Registers the application events broadcaster for its template.
void RegisterCoreTypes(Engine::TypeRegistry& registry);

}  // namespace Core
