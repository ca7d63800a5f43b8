#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "game/targets/IHittable.h"

namespace Bowling {

/// One target found by a sweep: the hittable and the sweep's contact point.
struct CastInfo {
    Engine::Handle<IHittable> Hittable;
    Engine::Vector3 HitPoint{0.0f};
};

}  // namespace Bowling
