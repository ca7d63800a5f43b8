/*
 * Enters the level classes in the type registry, each under a text name equal to its class name.
 * LevelsContainer goes in through the asset call, the other three through the component call.
 */
#include "game/level/RegisterLevelTypes.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/TypeRegistry.h"
#include "game/level/Generator.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerProgressContainer.h"
#include "game/presentation/camera/CameraController.h"
#include "game/throwing/PlayerAnimation.h"
#include "game/throwing/ProjectilePhysics.h"
#include "game/throwing/ShootSystem.h"
#include "game/level/LevelsContainer.h"
#include "game/level/Stage.h"

namespace Bowling {

void RegisterLevelTypes(Engine::TypeRegistry& registry) {
    // The string is a key of its own: renaming the class does not change it.
    registry.RegisterAsset<LevelsContainer>("LevelsContainer");
    registry.RegisterComponent<Generator>("Generator");
    registry.RegisterComponent<Stage>("Stage");
    registry.RegisterComponent<LevelController>("LevelController");
}

}  // namespace Bowling
