/*
 * The first hit releases the body, pushes it and hands the same push to the targets found by an
 * upward box sweep. Those targets receive the push as their velocity, so stacked light obstacles
 * scale it again: with coefficients of 2 and no constant part, a velocity of 3 becomes 6, then 12.
 */
#include "game/targets/obstacles/LightObstacle.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "game/targets/obstacles/BoxCaster.h"

namespace Bowling {

void LightObstacle::Awake() {
    boxCaster = GetComponent<BoxCaster>();
}

Engine::Vector3 LightObstacle::Position() const {
    return GetTransform().GetPosition();
}

void LightObstacle::Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& velocity) {
    if (hitted) return;
    TapticBroker::Vibrate(TaptickValue::ImpactLight);
    const Engine::Vector3 push = velocity * forceCoefficient + additionalForce;
    if (Engine::Rigidbody* body = mainRigidbody.Get()) {
        // A kinematic body does not respond to forces, so this must precede the impulse.
        body->SetKinematic(false);
        body->SetUseGravity(true);
        body->AddForceAtPosition(push, hitPoint, Engine::ForceMode::Impulse);
    }
    // Set before the pass-on, whose sweep finds this obstacle too.
    hitted = true;
    PassOn(push);
}

void LightObstacle::PassOn(const Engine::Vector3& push) {
    const Engine::Collider* collider = mainCollider.Get();
    if (!boxCaster || !collider) return;
    const Engine::Bounds bounds = collider->GetBounds();
    // The sweep starts at the collider's centre with halved extents: extents of 1 give a box 1
    // wide instead of 2, which keeps it clear of close neighbours.
    for (const CastInfo& info : boxCaster->Cast(bounds.center, bounds.extents * 0.5f,
                                                Engine::Math::Up(), Engine::Math::Identity())) {
        if (IHittable* target = info.Hittable.Get()) target->Hit(info.HitPoint, push);
    }
}

}  // namespace Bowling
