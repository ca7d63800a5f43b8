/*
 * Keeps a joint's settings and registers it with the PhysicsWorld while enabled; each setter drops
 * the built constraint, and the world's next refresh makes a new one, taking the bodies' pose at
 * that moment as the rest pose.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    MarkDirty();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    MarkDirty();
}

void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    MarkDirty();
}

void Joint::MarkDirty() {
    if (world_) world_->ReleaseConstraint(*this);
}

void Joint::OnEnable() {
    GetRuntime().GetModule<PhysicsWorld>().AddJoint(*this);
}

void Joint::OnDisable() {
    if (world_) world_->RemoveJoint(*this);
}

}  // namespace Engine
