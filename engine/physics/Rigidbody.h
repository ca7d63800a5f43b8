#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/ForceMode.h"

class btRigidBody;
class btCompoundShape;

namespace Engine {

class Collider;
class PhysicsWorld;

/// A simulated body. Its shape is made of the colliders on its object and below it (up to the
/// next Rigidbody). A kinematic body follows its transform at every physics tick (code moves
/// it) and pushes dynamic bodies; a dynamic body moves by the simulation, which writes its
/// transform after every tick, and writing that transform from code teleports it.
class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float GetMass() const { return mass_; }
    /// Throws std::invalid_argument for a mass that is not positive.
    void SetMass(float mass);
    bool IsKinematic() const { return isKinematic_; }
    /// Switching kinematic off keeps the body where it is, at rest.
    void SetKinematic(bool isKinematic);
    bool UsesGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    /// Linear damping, 0 (none) to 1 (stops at once); the fraction of speed lost per second.
    float GetDrag() const { return drag_; }
    void SetDrag(float drag);
    /// Angular damping, as the linear one.
    float GetAngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);

    /// Velocity of the centre of mass; a kinematic body reports the speed of its last move.
    Vector3 GetVelocity() const;
    void SetVelocity(const Vector3& velocity);
    /// Angular velocity in radians per second about world axes.
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    /// Velocity of the body's material at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    /// World position of the body's object.
    Vector3 GetPosition() const;
    /// Places the body (and its object) at once.
    void SetPosition(const Vector3& position);
    /// World rotation of the body's object.
    Quaternion GetRotation() const;
    /// Turns the body (and its object) at once.
    void SetRotation(const Quaternion& rotation);
    /// Moves the body to `position` at the next physics tick; a kinematic body sweeps there
    /// with the matching velocity, so it pushes what it meets.
    void MovePosition(const Vector3& position);
    /// Turns the body to `rotation` at the next physics tick, like MovePosition.
    void MoveRotation(const Quaternion& rotation);
    /// World position of the centre of mass (the volume-weighted centre of the colliders).
    Vector3 GetWorldCenterOfMass() const;

    /// Adds a force at the centre of mass.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Adds a force at a world point, which also spins the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    /// Adds a torque about world axes.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Blast from `center`: applied at the point P of the body's colliders nearest to the
    /// centre (the centre itself when inside), with strength `force` x (1 - |P - centre| /
    /// `radius`) (full strength for radius 0, nothing beyond the radius), directed from the
    /// centre lowered by `upwardsModifier` towards P (towards the centre of mass when P is
    /// that lowered centre itself).
    void AddExplosionForce(float force, const Vector3& center, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    /// Point of the body's solid colliders nearest to `point` (the body's position when it
    /// has none).
    Vector3 ClosestPoint(const Vector3& point) const;

    /// True while the simulation has put the body to rest.
    bool IsSleeping() const;
    /// Puts the body to rest until something touches it.
    void Sleep();
    /// Wakes the body up.
    void WakeUp();

    /// The solid colliders that make up the body's shape.
    const std::vector<Collider*>& GetColliders() const;

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& fields) {
        fields.Property("mass", &Rigidbody::GetMass, &Rigidbody::SetMass);
        fields.Property("drag", &Rigidbody::GetDrag, &Rigidbody::SetDrag);
        fields.Property("angularDrag", &Rigidbody::GetAngularDrag, &Rigidbody::SetAngularDrag);
        fields.Property("useGravity", &Rigidbody::UsesGravity, &Rigidbody::SetUseGravity);
        fields.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic);
    }

  private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class Joint;

    void MarkShapeDirty();
    /// Rebuilds the shape (one collider's own, else a compound) and mass from the colliders (the
    /// body is out of the world).
    void RebuildShape(const Vector3& gravity);
    /// Applies mass, kinematic and gravity flags, damping and sleeping limits to Bullet.
    void ApplyBodySettings(const Vector3& gravity);
    /// Places the Bullet body where the object's transform is.
    void PlaceAtTransform();
    /// Writes the simulated pose to the object's transform.
    void WritePoseToTransform();
    bool InWorld() const;
    void ApplyImpulseAt(const Vector3& impulse, const Vector3& position);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    PhysicsWorld* world_ = nullptr;  // set while registered
    std::vector<Collider*> shapeColliders_;
    Vector3 centerOfMass_{0.0f};  // in the object's frame, without scale
    bool shapeDirty_ = true;
    std::uint64_t syncedVersion_ = 0;
    std::uint64_t steppedVersion_ = ~std::uint64_t{0};  // syncedVersion_ at the last tick
    std::uint32_t layerBits_ = 1u;
    std::uint64_t physicsId_ = 0;  // registration order in the world, for stable event order
    int depth_ = 0;
    bool leftSimulation_ = false;  // fell below the world's fall limit
    Vector3 preStepVelocity_{0.0f};
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
};

}  // namespace Engine
