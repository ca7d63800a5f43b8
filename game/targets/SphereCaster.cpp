/*
 * Sweeps a sphere through the physics world on the chosen layers and reduces the hits to targets
 * through CastInfo::FromHits.
 */
#include "game/targets/SphereCaster.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Bowling {

std::vector<CastInfo> SphereCaster::Cast(const Engine::Vector3& origin,
                                         const Engine::Vector3& direction, float radius,
                                         float distance) const {
    auto* physics = GetRuntime().FindModule<Engine::PhysicsWorld>();
    // Without a physics module the sweep finds no targets.
    if (!physics) return {};
    return CastInfo::FromHits(physics->SphereCastAll(origin, radius, direction, distance, layerMask,
                                                     true, &GetGameObject()));
}

}  // namespace Bowling
