#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the video player for designer files.
void RegisterVideoTypes(TypeRegistry& registry);

}  // namespace Engine
