#pragma once
#include "engine/physics/Joint.h"

namespace Engine {

/// A ball-and-socket joint with limits, as for shoulders, hips, spine and neck: the connected
/// body may swing within a cone around the axis and twist about it. Limits in degrees.
class ConeTwistJoint : public Joint {
  public:
    float GetSwingLimit1() const { return swingLimit1_; }
    void SetSwingLimit1(float degrees);
    float GetSwingLimit2() const { return swingLimit2_; }
    void SetSwingLimit2(float degrees);
    float GetTwistLimit() const { return twistLimit_; }
    void SetTwistLimit(float degrees);

    static void DescribeFields(auto& fields) {
        Joint::DescribeFields(fields);
        fields.Property("swingLimit1", &ConeTwistJoint::GetSwingLimit1,
                        &ConeTwistJoint::SetSwingLimit1);
        fields.Property("swingLimit2", &ConeTwistJoint::GetSwingLimit2,
                        &ConeTwistJoint::SetSwingLimit2);
        fields.Property("twistLimit", &ConeTwistJoint::GetTwistLimit,
                        &ConeTwistJoint::SetTwistLimit);
    }

  protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(
        btRigidBody& own, const btTransform& ownFrame, btRigidBody* other,
        const btTransform& otherFrame) const override;

  private:
    float swingLimit1_ = 30.0f;
    float swingLimit2_ = 30.0f;
    float twistLimit_ = 20.0f;
};

}  // namespace Engine
