#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the rendering components and assets for designer files.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace Engine
