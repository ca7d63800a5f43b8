/*
 * A hit pushes the body, then switches off the decorations; a missing body skips only the push.
 */
#include "game/targets/obstacles/ThrowObstacle.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/presentation/haptics/TapticBroker.h"

namespace Bowling {

Engine::Vector3 ThrowObstacle::Position() const {
    return GetTransform().GetPosition();
}

void ThrowObstacle::Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& velocity) {
    TapticBroker::Vibrate(TaptickValue::ImpactLight);
    // Velocity (0, 0, 10) with coefficient 0.5 and additional force (0, 2, 0) gives (0, 2, 5).
    const Engine::Vector3 push = velocity * forceCoefficient + additionalForce;
    if (Engine::Rigidbody* body = mainRigidbody.Get()) {
        // The body must be dynamic before the impulse, since kinematic bodies ignore forces.
        body->SetKinematic(false);
        body->SetUseGravity(true);
        body->AddForceAtPosition(push, hitPoint, Engine::ForceMode::Impulse);
    }
    for (const auto& decoration : needToHideObjects) {
        if (Engine::GameObject* live = decoration.Get()) live->SetActive(false);
    }
}

}  // namespace Bowling
