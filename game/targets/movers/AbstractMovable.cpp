/*
 * Motion reports are dropped by default; End only notifies the subscribers of OnEnd.
 */
#include "game/targets/movers/AbstractMovable.h"

namespace Bowling {

void AbstractMovable::Move(bool /*onMove*/, const Engine::Vector3& /*moveDir*/,
                           const Engine::Vector3& /*lookDir*/) {}

void AbstractMovable::End() {
    OnEnd.Invoke();
}

}  // namespace Bowling
