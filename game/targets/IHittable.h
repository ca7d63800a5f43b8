#pragma once
#include "engine/math/Math.h"
#include "game/targets/HittableType.h"

namespace Bowling {

/// Everything the ball can hit: implemented by a component on, or above, each collider the
/// ball's sweep may find.
class IHittable {
public:
    virtual ~IHittable() = default;
    /// The kind of target; fixed per implementing class.
    virtual Bowling::HittableType HittableType() const = 0;
    /// World position of the target's own object.
    virtual Engine::Vector3 Position() const = 0;
    /// The ball's report that it struck this target.
    virtual void Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& velocity) = 0;
};

}  // namespace Bowling
