/*
 * Translates the ragdoll's enable event into End(); without a Ragdoll on the same object nothing
 * is subscribed.
 */
#include "game/targets/movers/EnemyMovable.h"

#include "game/targets/enemies/Ragdoll.h"

namespace Bowling {

void EnemyMovable::Awake() {
    if (Ragdoll* ragdoll = GetComponent<Ragdoll>()) {
        ragdollEnabled = ragdoll->OnRagdollEnable.Subscribe([this] { End(); });
    }
}

}  // namespace Bowling
