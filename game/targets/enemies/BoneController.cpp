/*
 * Switches a limb's body between kinematic and dynamic and launches it at a given velocity;
 * without a body each switch or launch does nothing.
 */
#include "game/targets/enemies/BoneController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Bowling {

void BoneController::Awake() {
    mainCollider = GetComponent<Engine::Collider>();
    mainRigidbody = GetComponent<Engine::Rigidbody>();
    DisableRagdoll();
}

void BoneController::EnableRagdoll() {
    Engine::Rigidbody* body = mainRigidbody.Get();
    if (!body) return;
    body->SetKinematic(false);
    body->SetUseGravity(true);
}

void BoneController::DisableRagdoll() {
    Engine::Rigidbody* body = mainRigidbody.Get();
    if (!body) return;
    body->SetKinematic(true);
    body->SetUseGravity(false);
}

void BoneController::AddForce(const Engine::Vector3& force) {
    Engine::Rigidbody* body = mainRigidbody.Get();
    if (!body) return;
    EnableRagdoll();
    // Clearing the old velocity first makes the launch velocity equal `force`: with (0, 2, 5) the
    // bone leaves at (0, 2, 5).
    body->SetVelocity(Engine::Vector3(0.0f));
    body->AddForce(force, Engine::ForceMode::VelocityChange);
}

}  // namespace Bowling
