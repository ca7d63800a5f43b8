#include "game/RegisterGameTypes.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyboxMaterial.h"
#include "engine/resources/TypeRegistry.h"
#include "game/level/Generator.h"
#include "game/level/LevelsContainer.h"
#include "game/level/PlayerProgressContainer.h"
#include "game/level/Stage.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/scenery/CloudsController.h"
#include "game/presentation/scenery/LightSettings.h"
#include "game/targets/skittles/Skittle.h"
#include "game/targets/skittles/SkittlesContainer.h"
#include "integration/analytics/AnalyticData.h"
#include "integration/analytics/FBQueue.h"

namespace Bowling {

void RegisterGameTypes(Engine::TypeRegistry& registry) {
    // Level flow
    registry.RegisterAsset<LevelsContainer>("LevelsContainer");
    registry.RegisterComponent<Generator>("Generator");
    registry.RegisterComponent<Stage>("Stage");
    // Targets
    registry.RegisterComponent<Skittle>("Skittle");
    registry.RegisterComponent<SkittlesContainer>("SkittlesContainer");
    // Presentation
    registry.RegisterComponent<CameraController>("CameraController");
    registry.RegisterComponent<CloudsController>("CloudsController");
    registry.RegisterComponent<LightSettings>("LightSettings");
    // The game's analytics holders
    registry.RegisterComponent<Integration::Analytics::AnalyticData>("AnalyticData");
    registry.RegisterComponent<Integration::Analytics::FBQueue>("FBQueue");
}

}  // namespace Bowling
