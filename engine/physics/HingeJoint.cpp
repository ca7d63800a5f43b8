#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

namespace {
// Bullet's hinge turns about the frames' z axis; the joint's frames carry the axis on x.
btTransform HingeFrame(const btTransform& frame) {
    btTransform turned(btMatrix3x3(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI)));
    return frame * turned;
}
}  // namespace

void HingeJoint::SetLowerLimit(float degrees) {
    lowerLimit_ = degrees;
    MarkDirty();
}

void HingeJoint::SetUpperLimit(float degrees) {
    upperLimit_ = degrees;
    MarkDirty();
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(
    btRigidBody& own, const btTransform& ownFrame, btRigidBody* other,
    const btTransform& otherFrame) const {
    // A joint to the world holds on to Bullet's fixed body, whose frame is the world's.
    btRigidBody& anchorBody = other ? *other : btTypedConstraint::getFixedBody();
    auto joint = std::make_unique<btHingeConstraint>(own, anchorBody, HingeFrame(ownFrame),
                                                     HingeFrame(otherFrame));
    joint->setLimit(lowerLimit_ * Math::Deg2Rad, upperLimit_ * Math::Deg2Rad);
    return joint;
}

}  // namespace Engine
