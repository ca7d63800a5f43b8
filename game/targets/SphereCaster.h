#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/targets/CastInfo.h"

namespace Bowling {

/// The ball's sweep: every target a moving sphere touches, in the order the physics reports
/// the hits.
class SphereCaster : public Engine::Component {
  public:
    /// Layers the sweep sees.
    Engine::LayerMask layerMask = Engine::LayerMask::All();

    static void DescribeFields(auto& fields) {
        fields.Field("layerMask", &SphereCaster::layerMask);
    }

    /// Sweeps a sphere of `radius` from `origin` along `direction` for `distance`; one entry
    /// per hit collider whose object, or an ancestor, is hittable.
    std::vector<CastInfo> Cast(const Engine::Vector3& origin, const Engine::Vector3& direction,
                               float radius, float distance) const;
};

}  // namespace Bowling
