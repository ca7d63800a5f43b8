#pragma once
#include "game/targets/IHittable.h"
#include "game/targets/movers/AbstractMovable.h"

namespace Bowling {

/// A solid obstacle (a wall, a post): the ball turns back from it. A mover may carry it.
class Obstacle : public AbstractMovable, public IHittable {
  public:
    Bowling::HittableType HittableType() const override { return HittableType::Obstacle; }
    Engine::Vector3 Position() const override;
    /// A heavy pulse; turning the ball back is the ball's own reaction.
    void Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& velocity) override;
};

}  // namespace Bowling
