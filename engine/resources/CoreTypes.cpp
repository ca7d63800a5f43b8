/*
 * Enters Transform in the given registry under the name designer files use.
 */
#include "engine/resources/CoreTypes.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace Engine {

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.RegisterTransform<Transform>("Transform");
}

}  // namespace Engine
