#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Bowling {

class CurveMover;
class ProjectilePhysics;

/// Designer links from the ball to its flight parts; no behaviour of its own.
class Projectile : public Engine::Component {
  public:
    Engine::Handle<CurveMover> curveMover;
    Engine::Handle<ProjectilePhysics> projectilePhysics;

    static void DescribeFields(auto& fields) {
        fields.Field("curveMover", &Projectile::curveMover);
        fields.Field("projectilePhysics", &Projectile::projectilePhysics);
    }
};

}  // namespace Bowling
