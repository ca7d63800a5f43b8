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
    std::unique_ptr<btHingeConstraint> joint =
        other ? std::make_unique<btHingeConstraint>(own, *other, HingeFrame(ownFrame),
                                                    HingeFrame(otherFrame))
              : std::make_unique<btHingeConstraint>(own, HingeFrame(ownFrame));
    joint->setLimit(lowerLimit_ * Math::Deg2Rad, upperLimit_ * Math::Deg2Rad);
    return joint;
}

}  // namespace Engine
