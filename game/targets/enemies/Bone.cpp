/*
 * Relays the first impact on a limb to its listeners and switches the limb's body between
 * animation and physics. A sweep hit and a ball contact both end in Report, which lets one impact
 * through. Body changes go through a handle and do nothing when it is empty.
 */
#include "game/targets/enemies/Bone.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Bowling {

void Bone::Awake() {
    mainCollider = GetComponent<Engine::Collider>();
    mainRigidbody = GetComponent<Engine::Rigidbody>();
    DisableRagdoll();
}

Engine::Vector3 Bone::Position() const {
    return GetTransform().GetPosition();
}

void Bone::Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& velocity) {
    Report(hitPoint, velocity);
}

void Bone::OnCollisionEnter(const Engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Ball")) return;
    Report(collision.GetContact(0).point, collision.relativeVelocity);
}

void Bone::Report(const Engine::Vector3& point, const Engine::Vector3& velocity) {
    // An impact without a listener does not set the flag, so a later one can still be reported.
    if (OnBoneCollision.Count() == 0 || onRagdoll) return;
    // Set before the event so that an impact arriving during the callbacks is not reported again.
    onRagdoll = true;
    ballCollision = true;
    OnBoneCollision.Invoke(point, velocity, true);
}

void Bone::EnableRagdoll() {
    Engine::Rigidbody* body = mainRigidbody.Get();
    if (!body) return;
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->SetVelocity(Engine::Vector3(0.0f));
}

void Bone::DisableRagdoll() {
    Engine::Rigidbody* body = mainRigidbody.Get();
    if (!body) return;
    body->SetKinematic(true);
    body->SetUseGravity(false);
}

void Bone::SetRigidbody(Engine::Rigidbody* rigidbody) {
    mainRigidbody = rigidbody;
}

void Bone::AddForce(const Engine::Vector3& force, const Engine::Vector3& position) {
    if (Engine::Rigidbody* body = mainRigidbody.Get()) {
        body->AddForceAtPosition(force, position, Engine::ForceMode::Force);
    }
}

}  // namespace Bowling
