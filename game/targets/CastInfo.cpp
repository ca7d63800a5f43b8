/*
 * Turns raw sweep hits into a list of hittable targets, pairing a handle to each with its contact
 * point and dropping hits without an object.
 */
#include "game/targets/CastInfo.h"

#include "engine/core/GameObject.h"

namespace Bowling {

std::vector<CastInfo> CastInfo::FromHits(const std::vector<Engine::RaycastHit>& hits) {
    std::vector<CastInfo> found;
    for (const Engine::RaycastHit& hit : hits) {
        if (!hit.gameObject) continue;
        if (auto* hittable = hit.gameObject->GetComponentInParent<IHittable>()) {
            found.push_back({Engine::Handle<IHittable>(hittable), hit.point});
        }
    }
    return found;
}

}  // namespace Bowling
