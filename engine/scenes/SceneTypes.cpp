/*
 * Registers BuildSettings under the same name that SceneManager looks up before calling this.
 */
#include "engine/scenes/SceneTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/scenes/BuildSettings.h"

namespace Engine {

void RegisterSceneTypes(TypeRegistry& registry) {
    registry.RegisterAsset<BuildSettings>("BuildSettings");
}

}  // namespace Engine
