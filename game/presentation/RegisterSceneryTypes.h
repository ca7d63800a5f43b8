#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Bowling {

/// Registers the camera rig, the clouds and the light settings.
void RegisterSceneryTypes(Engine::TypeRegistry& registry);

}  // namespace Bowling
