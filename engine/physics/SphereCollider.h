#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A ball-shaped collider; the radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
  public:
    float GetRadius() const { return radius_; }
    void SetRadius(float radius);
    /// Radius in world units.
    float GetWorldRadius() const;

    Vector3 ClosestPoint(const Vector3& point) const override;
    Bounds GetBounds() const override;
    float GetVolume() const override;

    static void DescribeFields(auto& fields) {
        Collider::DescribeFields(fields);
        fields.Property("radius", &SphereCollider::GetRadius, &SphereCollider::SetRadius);
    }

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace Engine
