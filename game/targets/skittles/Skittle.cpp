#include "game/targets/skittles/Skittle.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/presentation/haptics/TapticBroker.h"

namespace Bowling {

Engine::Vector3 Skittle::Position() const {
    return GetTransform().GetPosition();
}

void Skittle::Awake() {
    standingHeight_ = GetTransform().GetPosition().y;
    if (Engine::Rigidbody* body = rigidbody.Get()) {
        body->SetVelocity(Engine::Vector3(0.0f));
        body->SetKinematic(true);
    }
}

void Skittle::OnCollisionEnter(const Engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Skittle") || isCollided) return;
    Engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    body->SetKinematic(false);
    const Engine::Vector3 push = (collision.relativeVelocity + Engine::Math::Up()) *
                                 Engine::Vector3(xCoefficient, yCoefficient, zCoefficient);
    body->AddForceAtPosition(push, collision.GetContact(0).point, Engine::ForceMode::Force);
    isCollided = true;
}

void Skittle::Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& /*velocity*/) {
    if (Engine::Rigidbody* body = rigidbody.Get()) {
        body->SetKinematic(false);
        body->AddExplosionForce(explosionPower, hitPoint, explosionRadius, upModifier,
                                Engine::ForceMode::Force);
    }
    TapticBroker::Vibrate(TaptickValue::ImpactLight);
    isCollided = true;
    OnHitted.Invoke();
}

void Skittle::CheckFall() {
    if (!isFall_) checkVelocity = true;
}

bool Skittle::IsOffStage() const {
    return GetTransform().GetPosition().y < standingHeight_ - OffStageDrop;
}

float Skittle::Tilt() const {
    return Engine::Math::Angle(Engine::Math::Normalized(GetTransform().Up()), Engine::Math::Up());
}

void Skittle::Update() {
    if (!checkVelocity) return;
    const float tilt = Tilt();
    const Engine::Rigidbody* body = rigidbody.Get();
    const Engine::Vector3 velocity = body ? body->GetVelocity() : Engine::Vector3(0.0f);
    const bool settled = std::abs(velocity.x) <= stopVelocityOffset.x &&
                         std::abs(velocity.y) <= stopVelocityOffset.y &&
                         std::abs(velocity.z) <= stopVelocityOffset.z;
    const bool offStage = IsOffStage();
    if (!settled && tilt <= FallAngle && !offStage) return;
    checkVelocity = false;
    isFall_ = tilt > FallAngle || offStage;
    OnStopped.Invoke();
}

}  // namespace Bowling
