/*
 * Sweeps the box through the physics world with this component's layer mask and leaves it to
 * CastInfo::FromHits to turn raw hits into targets. No state is kept between calls, and without a
 * physics module the result is empty.
 */
#include "game/targets/obstacles/BoxCaster.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Bowling {

std::vector<CastInfo> BoxCaster::Cast(const Engine::Vector3& center,
                                      const Engine::Vector3& halfExtends,
                                      const Engine::Vector3& direction,
                                      const Engine::Quaternion& rotation) const {
    auto* physics = GetRuntime().FindModule<Engine::PhysicsWorld>();
    if (!physics) return {};
    return CastInfo::FromHits(physics->BoxCastAll(center, halfExtends, direction, rotation,
                                                  Engine::PhysicsWorld::UnlimitedDistance,
                                                  layerMask));
}

}  // namespace Bowling
