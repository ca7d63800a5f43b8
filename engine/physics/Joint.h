#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

/// Ties the Rigidbody on this object to `connectedBody` (or to a fixed point in the world when
/// that is empty) at `anchor`, a point in this object's local space; `axis` (local) is the
/// joint's main axis. The two bodies of a joint do not collide with each other. The rest pose
/// is the one the bodies have when the joint is first simulated.
class Joint : public Component {
  public:
    ~Joint() override;

    Rigidbody* GetConnectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 GetAnchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    Vector3 GetAxis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    /// True while the joint constrains its bodies in the simulation.
    bool IsSimulated() const { return constraint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& fields) {
        fields.Field("connectedBody", &Joint::connectedBody_);
        fields.Property("anchor", &Joint::GetAnchor, &Joint::SetAnchor);
        fields.Property("axis", &Joint::GetAxis, &Joint::SetAxis);
    }

  protected:
    Joint();
    /// Builds the Bullet constraint; frames are given in each body's centre-of-mass space with
    /// their x axis along the joint's axis. `other` is null for a joint to the world.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(
        btRigidBody& own, const btTransform& ownFrame, btRigidBody* other,
        const btTransform& otherFrame) const = 0;
    /// Limit fields call this so the constraint is rebuilt before the next step.
    void MarkDirty();

  private:
    friend class PhysicsWorld;

    Handle<Rigidbody> connectedBody_;
    Vector3 anchor_{0.0f};
    Vector3 axis_{1.0f, 0.0f, 0.0f};

    PhysicsWorld* world_ = nullptr;  // set while registered
    std::unique_ptr<btTypedConstraint> constraint_;
    Rigidbody* constrainedOwn_ = nullptr;
    Rigidbody* constrainedOther_ = nullptr;
};

}  // namespace Engine
