#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/Bounds.h"

class btCollisionShape;
class btCollisionObject;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

/// Base of the collision shapes. A collider belongs to the nearest enabled Rigidbody on its
/// object or above it (several colliders make one compound body); without one it is static.
/// Triggers never push anything: they report overlaps through OnTriggerEnter.
class Collider : public Component {
  public:
    ~Collider() override;

    /// Centre of the shape in the object's local space.
    Vector3 GetCenter() const { return center_; }
    void SetCenter(const Vector3& center);
    /// Whether the collider only reports overlaps instead of touching.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    /// The rigid body this collider belongs to, or nullptr when it is static.
    Rigidbody* GetAttachedRigidbody() const;
    /// The object a hit on this collider is reported for: the rigid body's, else its own.
    GameObject& GetHitObject() const;
    /// World position of the shape's centre.
    Vector3 GetWorldCenter() const;
    /// Point of the shape nearest to `point` in world space; `point` itself when inside.
    virtual Vector3 ClosestPoint(const Vector3& point) const = 0;
    /// World-space box around the shape.
    virtual Bounds GetBounds() const = 0;
    /// Volume of the shape in world units, used to place a body's centre of mass.
    virtual float GetVolume() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& fields) {
        fields.Property("center", &Collider::GetCenter, &Collider::SetCenter);
        fields.Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger);
    }

  protected:
    Collider();
    /// The Bullet shape for the current size at the object's world scale (absolute values).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    /// Size fields call this so the world rebuilds the shape before the next step or query.
    void MarkShapeDirty();
    /// Absolute world scale of the object.
    Vector3 GetWorldScale() const;

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    Vector3 center_{0.0f};
    bool isTrigger_ = false;

    PhysicsWorld* world_ = nullptr;  // set while registered
    Rigidbody* attachedBody_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> ownObject_;  // static colliders and triggers
    bool shapeDirty_ = true;
    std::uint64_t syncedVersion_ = 0;
    std::uint32_t layerBits_ = 1u;
    std::uint64_t physicsId_ = 0;  // registration order in the world, for stable event order
};

}  // namespace Engine
