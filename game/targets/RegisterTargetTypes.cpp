#include "game/targets/RegisterTargetTypes.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/TypeRegistry.h"
#include "game/targets/skittles/Skittle.h"
#include "game/targets/skittles/SkittlesContainer.h"

namespace Bowling {

void RegisterTargetTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<Skittle>("Skittle");
    registry.RegisterComponent<SkittlesContainer>("SkittlesContainer");
}

}  // namespace Bowling
