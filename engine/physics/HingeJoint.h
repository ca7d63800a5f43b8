#pragma once
#include "engine/physics/Joint.h"

namespace Engine {

/// A hinge about the joint's axis, as for elbows and knees, with an angle range in degrees
/// measured from the rest pose.
class HingeJoint : public Joint {
  public:
    float GetLowerLimit() const { return lowerLimit_; }
    void SetLowerLimit(float degrees);
    float GetUpperLimit() const { return upperLimit_; }
    void SetUpperLimit(float degrees);

    static void DescribeFields(auto& fields) {
        Joint::DescribeFields(fields);
        fields.Property("lowerLimit", &HingeJoint::GetLowerLimit, &HingeJoint::SetLowerLimit);
        fields.Property("upperLimit", &HingeJoint::GetUpperLimit, &HingeJoint::SetUpperLimit);
    }

  protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(
        btRigidBody& own, const btTransform& ownFrame, btRigidBody* other,
        const btTransform& otherFrame) const override;

  private:
    float lowerLimit_ = -90.0f;
    float upperLimit_ = 0.0f;
};

}  // namespace Engine
