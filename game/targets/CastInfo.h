#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "game/targets/IHittable.h"

namespace Bowling {

/// One target found by a sweep: the hittable and the sweep's contact point.
struct CastInfo {
    Engine::Handle<IHittable> Hittable;
    Engine::Vector3 HitPoint{0.0f};

    /// The hittables behind `hits`, in hit order: each hit's object, then its ancestors, are
    /// searched for one; hits without one are skipped, and a target with several colliders is
    /// listed once per collider.
    static std::vector<CastInfo> FromHits(const std::vector<Engine::RaycastHit>& hits);
};

}  // namespace Bowling
