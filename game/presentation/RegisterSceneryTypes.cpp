/*
 * Enters the camera, clouds, light and button haptics components in the type registry. All four
 * use the component call, with a text name equal to the class name.
 */
#include "game/presentation/RegisterSceneryTypes.h"

#include "engine/render/SkyboxMaterial.h"
#include "engine/resources/TypeRegistry.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/haptics/ButtonVibro.h"
#include "game/presentation/scenery/CloudsController.h"
#include "game/presentation/scenery/LightSettings.h"

namespace Bowling {

void RegisterSceneryTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<CameraController>("CameraController");
    registry.RegisterComponent<CloudsController>("CloudsController");
    registry.RegisterComponent<LightSettings>("LightSettings");
    // The click haptics for interface buttons are registered here too, beside the scenery.
    registry.RegisterComponent<ButtonVibro>("ButtonVibro");
}

}  // namespace Bowling
