/*
 * Makes the broadcaster's component type known to the registry under the name its template uses.
 */
#include "integration/core/RegisterCoreTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "integration/core/MonoEventsBroadcaster.h"

namespace Core {

void RegisterCoreTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<MonoEventsBroadcaster>("MonoEventsBroadcaster");
}

}  // namespace Core
