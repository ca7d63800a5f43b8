/*
 * Holds what paths share: the child to move and the game time at Awake, so a path can derive its
 * place from elapsed time instead of summing frame steps.
 */
#include "game/targets/movers/AbstractObjectBehaviour.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Bowling {

void AbstractObjectBehaviour::Awake() {
    Engine::Transform& own = GetTransform();
    // With no children the handle stays empty, so users of Child() must check for null.
    if (own.GetChildCount() > 0) _child = own.GetChild(0);
    _startTime = GetRuntime().GetTime().GameTime();
}

void AbstractObjectBehaviour::Turn(AbstractMovable* /*movable*/) {}

float AbstractObjectBehaviour::TimeSinceStart() const {
    // Subtracted in double and narrowed afterwards, so a large clock value does not cost
    // precision.
    return static_cast<float>(GetRuntime().GetTime().GameTime() - _startTime);
}

void AbstractObjectBehaviour::SetLocalX(Engine::Transform& transform, float x) {
    Engine::Vector3 position = transform.GetLocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

}  // namespace Bowling
