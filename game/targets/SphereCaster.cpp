#include "game/targets/SphereCaster.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Bowling {

std::vector<CastInfo> SphereCaster::Cast(const Engine::Vector3& origin,
                                         const Engine::Vector3& direction, float radius,
                                         float distance) const {
    std::vector<CastInfo> found;
    auto* physics = GetRuntime().FindModule<Engine::PhysicsWorld>();
    if (!physics) return found;
    for (const Engine::RaycastHit& hit :
         physics->SphereCastAll(origin, radius, direction, distance, layerMask, true,
                                &GetGameObject())) {
        if (!hit.gameObject) continue;
        if (auto* hittable = hit.gameObject->GetComponentInParent<IHittable>()) {
            found.push_back({Engine::Handle<IHittable>(hittable), hit.point});
        }
    }
    return found;
}

}  // namespace Bowling
