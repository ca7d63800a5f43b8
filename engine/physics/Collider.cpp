#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeDirty();
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    // A trigger leaves its body's compound shape and becomes an object of its own.
    if (world_) world_->MarkAttachmentsDirty();
    MarkShapeDirty();
}

Rigidbody* Collider::GetAttachedRigidbody() const {
    if (world_) {
        world_->Refresh();  // a body added this frame claims its colliders here
        return attachedBody_;
    }
    // Not simulated (inactive): report the body it would join.
    return GetComponentInParent<Rigidbody>();
}

GameObject& Collider::GetHitObject() const {
    if (Rigidbody* body = GetAttachedRigidbody()) return body->GetGameObject();
    return GetGameObject();
}

Vector3 Collider::GetWorldCenter() const {
    return GetTransform().TransformPoint(center_);
}

Vector3 Collider::GetWorldScale() const {
    return glm::abs(GetTransform().GetLossyScale());
}

void Collider::MarkShapeDirty() {
    shapeDirty_ = true;
    if (!world_) return;
    if (attachedBody_ && !isTrigger_) attachedBody_->MarkShapeDirty();
    world_->MarkBodiesDirty();
}

void Collider::OnEnable() {
    GetRuntime().GetModule<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

}  // namespace Engine
