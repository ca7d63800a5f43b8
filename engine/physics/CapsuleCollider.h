#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A capsule along one local axis (`direction` 0 = x, 1 = y, 2 = z); `height` is the full
/// length including both caps, so a height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
  public:
    float GetRadius() const { return radius_; }
    void SetRadius(float radius);
    float GetHeight() const { return height_; }
    void SetHeight(float height);
    int GetDirection() const { return direction_; }
    /// Throws std::out_of_range for an axis other than 0, 1 or 2.
    void SetDirection(int axis);

    /// Radius in world units.
    float GetWorldRadius() const;
    /// The two centres of the caps in world space.
    std::pair<Vector3, Vector3> GetWorldSegment() const;

    Vector3 ClosestPoint(const Vector3& point) const override;
    Bounds GetBounds() const override;
    float GetVolume() const override;

    static void DescribeFields(auto& fields) {
        Collider::DescribeFields(fields);
        fields.Property("radius", &CapsuleCollider::GetRadius, &CapsuleCollider::SetRadius);
        fields.Property("height", &CapsuleCollider::GetHeight, &CapsuleCollider::SetHeight);
        fields.Property("direction", &CapsuleCollider::GetDirection,
                        &CapsuleCollider::SetDirection);
    }

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
