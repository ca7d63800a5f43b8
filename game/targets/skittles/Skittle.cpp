/*
 * A pin is held kinematic until Hit or a collision with another pin releases it to physics. Both
 * routes set isCollided, which blocks later pin-to-pin pushes but not later Hits. CheckFall arms a
 * check that Update resolves once the pin rests, tips past FallAngle or drops off the stage,
 * measured from the floor height found in Start.
 */
#include "game/targets/skittles/Skittle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/presentation/haptics/TapticBroker.h"

namespace Bowling {

Engine::Vector3 Skittle::Position() const {
    return GetTransform().GetPosition();
}

namespace {

constexpr float FloorProbeRadius = 0.05f;
constexpr float FloorProbeDepth = 500.0f;

}  // namespace

void Skittle::Awake() {
    // A provisional reference for IsOffStage until Start measures the floor.
    floorHeight_ = GetTransform().GetPosition().y;
    if (Engine::Rigidbody* body = rigidbody.Get()) {
        body->SetVelocity(Engine::Vector3(0.0f));
        body->SetKinematic(true);
    }
}

void Skittle::Start() {
    floorHeight_ = FloorHeightBelow();
}

float Skittle::FloorHeightBelow() const {
    const Engine::Vector3 spot = GetTransform().GetPosition();
    auto* physics = GetRuntime().FindModule<Engine::PhysicsWorld>();
    if (!physics) return spot.y;
    // Bodies (crates, other pins, the pin itself) may move away; the floor is a fixed collider.
    // The probe starts inside the pin, so the pin is left out before Bullet measures how deep.
    const Engine::Rigidbody* body = rigidbody.Get();
    const Engine::GameObject* self = body ? &body->GetGameObject() : &GetGameObject();
    bool found = false;
    float lowest = spot.y;
    for (const Engine::RaycastHit& hit :
         physics->SphereCastAll(spot + Engine::Math::Up() * 0.5f, FloorProbeRadius,
                                Engine::Math::Down(), FloorProbeDepth, Engine::LayerMask::All(),
                                true, self)) {
        if (hit.rigidbody || !hit.collider || hit.collider->IsTrigger()) continue;
        // The lowest fixed surface wins: hits at 0.9 and -3 give -3.
        if (!found || hit.point.y < lowest) lowest = hit.point.y;
        found = true;
    }
    // A surface above the pin's origin cannot raise the floor past it; with no usable hit the
    // pin's own height is returned.
    return std::min(lowest, spot.y);
}

void Skittle::OnCollisionEnter(const Engine::Collision& collision) {
    // Only the first touch by another pin counts, and a pin already struck through Hit is not
    // pushed again here.
    if (!collision.gameObject || !collision.gameObject->CompareTag("Skittle") || isCollided) return;
    Engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    body->SetKinematic(false);
    // Up is added before scaling, so even a level blow lifts: (4, 0, 0) with coefficients 2, 3, 2
    // gives (8, 3, 0).
    const Engine::Vector3 push = (collision.relativeVelocity + Engine::Math::Up()) *
                                 Engine::Vector3(xCoefficient, yCoefficient, zCoefficient);
    body->AddForceAtPosition(push, collision.GetContact(0).point, Engine::ForceMode::Force);
    isCollided = true;
}

void Skittle::Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& /*velocity*/) {
    if (Engine::Rigidbody* body = rigidbody.Get()) {
        body->SetKinematic(false);
        // The blast depends on the hit point and the configured power, so the incoming speed has
        // no influence.
        body->AddExplosionForce(explosionPower, hitPoint, explosionRadius, upModifier,
                                Engine::ForceMode::Force);
    }
    TapticBroker::Vibrate(TaptickValue::ImpactLight);
    isCollided = true;
    OnHitted.Invoke();
}

void Skittle::CheckFall() {
    // A pin judged fallen stays so; one found standing can be checked again.
    if (!isFall_) checkVelocity = true;
}

bool Skittle::IsOffStage() const {
    return GetTransform().GetPosition().y < floorHeight_ - OffStageDrop;
}

float Skittle::Tilt() const {
    return Engine::Math::Angle(Engine::Math::Normalized(GetTransform().Up()), Engine::Math::Up());
}

void Skittle::Update() {
    if (!checkVelocity) return;
    const float tilt = Tilt();
    const Engine::Rigidbody* body = rigidbody.Get();
    // A missing body reads as motionless, so the check does not wait for it.
    const Engine::Vector3 velocity = body ? body->GetVelocity() : Engine::Vector3(0.0f);
    const bool settled = std::abs(velocity.x) <= stopVelocityOffset.x &&
                         std::abs(velocity.y) <= stopVelocityOffset.y &&
                         std::abs(velocity.z) <= stopVelocityOffset.z;
    const bool offStage = IsOffStage();
    // Waits only while the pin is moving, within FallAngle and on the stage; a tipped or dropped
    // pin is decided without coming to rest.
    if (!settled && tilt <= FallAngle && !offStage) return;
    // The flag and the result are set before the event, so subscribers see the new state and a
    // CheckFall made from one is not overwritten.
    checkVelocity = false;
    isFall_ = tilt > FallAngle || offStage;
    OnStopped.Invoke();
}

}  // namespace Bowling
