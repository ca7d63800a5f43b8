/*
 * Starts an effect's particle systems and can book its return to the pool.
 */
#include "game/presentation/pool/EffectHandler.h"

#include <set>

#include "game/presentation/pool/PoolManager.h"
#include "game/throwing/FloatCompare.h"

namespace Bowling {

void EffectHandler::PlayEffect(float destroyTime) {
    // A listed system may also be a child of another listed one; the set makes sure it is started
    // once, not restarted on the second meeting.
    std::set<Engine::ParticleSystem*> started;
    for (const auto& system : particleSystems) {
        if (!system) continue;
        for (Engine::ParticleSystem* part :
             system->GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            if (started.insert(part).second) part->Play();
        }
    }
    if (!FloatCompare::Approximately(destroyTime, 0.0f) && PoolManager::Instance) {
        PoolManager::Instance->Push(&GetGameObject(), destroyTime);
    }
}

}  // namespace Bowling
