/*
 * Binds the rendering classes to the type names given to the registry. Components and assets are
 * registered through separate calls, and SkyboxMaterial is the one asset here. Changing a string
 * changes the name its type is registered under.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkyboxMaterial.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/TypeRegistry.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.RegisterComponent<Camera>("Camera");
    registry.RegisterComponent<Light>("Light");
    registry.RegisterComponent<MeshRenderer>("MeshRenderer");
    registry.RegisterComponent<ParticleSystem>("ParticleSystem");
    registry.RegisterComponent<TrailRenderer>("TrailRenderer");
    registry.RegisterAsset<SkyboxMaterial>("SkyboxMaterial");
}

}  // namespace Engine
