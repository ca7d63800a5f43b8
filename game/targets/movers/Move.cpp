/*
 * Each Update hands the carried object to the path's Turn, until OnEnd disables this component.
 */
#include "game/targets/movers/Move.h"

#include "game/targets/movers/AbstractMovable.h"
#include "game/targets/movers/AbstractObjectBehaviour.h"

namespace Bowling {

void Move::Awake() {
    if (AbstractMovable* movable = _movable.Get()) {
        movableEnded = movable->OnEnd.Subscribe([this] { SetEnabled(false); });
    }
}

void Move::Update() {
    // The movable may be null here, so a path has to accept that.
    if (AbstractObjectBehaviour* path = _objectBehaviour.Get()) path->Turn(_movable.Get());
}

}  // namespace Bowling
