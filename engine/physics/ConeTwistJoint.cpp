#include "engine/physics/ConeTwistJoint.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

void ConeTwistJoint::SetSwingLimit1(float degrees) {
    swingLimit1_ = degrees;
    MarkDirty();
}

void ConeTwistJoint::SetSwingLimit2(float degrees) {
    swingLimit2_ = degrees;
    MarkDirty();
}

void ConeTwistJoint::SetTwistLimit(float degrees) {
    twistLimit_ = degrees;
    MarkDirty();
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::CreateConstraint(
    btRigidBody& own, const btTransform& ownFrame, btRigidBody* other,
    const btTransform& otherFrame) const {
    // Bullet twists about the frames' x axis, which is the joint's axis.
    // A joint to the world holds on to Bullet's fixed body, whose frame is the world's.
    btRigidBody& anchorBody = other ? *other : btTypedConstraint::getFixedBody();
    auto joint = std::make_unique<btConeTwistConstraint>(own, anchorBody, ownFrame, otherFrame);
    joint->setLimit(swingLimit1_ * Math::Deg2Rad, swingLimit2_ * Math::Deg2Rad,
                    twistLimit_ * Math::Deg2Rad);
    return joint;
}

}  // namespace Engine
