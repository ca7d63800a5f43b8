/*
 * A hit causes only a haptic pulse; its point and velocity are ignored and no state changes, so
 * each hit does the same.
 */
#include "game/targets/obstacles/Obstacle.h"

#include "engine/core/Transform.h"
#include "game/presentation/haptics/TapticBroker.h"

namespace Bowling {

Engine::Vector3 Obstacle::Position() const {
    return GetTransform().GetPosition();
}

void Obstacle::Hit(const Engine::Vector3& /*hitPoint*/, const Engine::Vector3& /*velocity*/) {
    TapticBroker::Vibrate(TaptickValue::ImpactHeavy);
}

}  // namespace Bowling
