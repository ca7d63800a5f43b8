#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/targets/CastInfo.h"

namespace Bowling {

/// The box-shaped twin of the ball's SphereCaster: every target a moving box touches, in the
/// order the physics reports the hits.
class BoxCaster : public Engine::Component {
  public:
    /// Layers the sweep sees.
    Engine::LayerMask layerMask = Engine::LayerMask::All();

    static void DescribeFields(auto& fields) { fields.Field("layerMask", &BoxCaster::layerMask); }

    /// Sweeps a box of half-size `halfExtends` turned by `rotation` from `center` along
    /// `direction` without a distance limit; one entry per hit collider whose object, or an
    /// ancestor, is hittable.
    std::vector<CastInfo> Cast(const Engine::Vector3& center, const Engine::Vector3& halfExtends,
                               const Engine::Vector3& direction,
                               const Engine::Quaternion& rotation) const;
};

}  // namespace Bowling
