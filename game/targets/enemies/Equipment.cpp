/*
 * Knocks a carried item loose with one impulse and separately reports its first contact with a
 * projectile; each has its own flag.
 */
#include "game/targets/enemies/Equipment.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/throwing/Projectile.h"

namespace Bowling {

void Equipment::Break(const Engine::Vector3& velocity, const Engine::Vector3& position) {
    if (wasBreak) return;
    if (!mainRigidbody) mainRigidbody = GetComponent<Engine::Rigidbody>();
    Engine::Rigidbody* body = mainRigidbody.Get();
    // `wasBreak` stays false here, so a later call can try again.
    if (!body) return;
    body->SetVelocity(Engine::Vector3(0.0f));
    body->SetKinematic(false);
    // With velocity (2, 0, 10) and a coefficient of 1.5 the impulse is (3, 60, 15).
    body->AddForceAtPosition(velocity * forceCoefficient + Engine::Vector3(0.0f, BreakLift, 0.0f),
                             position, Engine::ForceMode::Impulse);
    wasBreak = true;
}

void Equipment::OnCollisionEnter(const Engine::Collision& collision) {
    if (wasBallCollision || !collision.gameObject) return;
    if (!collision.gameObject->GetComponent<Projectile>()) return;
    OnBallCollision.Invoke(collision.GetContact(0).point, collision.relativeVelocity);
    wasBallCollision = true;
}

}  // namespace Bowling
