/*
 * Enters the pooling components in the type registry under their class names.
 */
#include "game/presentation/pool/RegisterPoolTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "game/presentation/pool/EffectHandler.h"
#include "game/presentation/pool/PoolManager.h"
#include "game/presentation/pool/PoolObject.h"

namespace Bowling {

void RegisterPoolTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<PoolManager>("PoolManager");
    // PoolManager::PoolNameOf compares a component's "type" with this same text, so the two must
    // change together.
    registry.RegisterComponent<PoolObject>("PoolObject");
    registry.RegisterComponent<EffectHandler>("EffectHandler");
}

}  // namespace Bowling
