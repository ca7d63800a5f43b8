#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A box collider oriented with its object; `size` is the full size along each local axis.
class BoxCollider : public Collider {
  public:
    Vector3 GetSize() const { return size_; }
    void SetSize(const Vector3& size);
    /// Half size in world units along the object's axes.
    Vector3 GetWorldHalfExtents() const;

    Vector3 ClosestPoint(const Vector3& point) const override;
    Bounds GetBounds() const override;
    float GetVolume() const override;

    static void DescribeFields(auto& fields) {
        Collider::DescribeFields(fields);
        fields.Property("size", &BoxCollider::GetSize, &BoxCollider::SetSize);
    }

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

  private:
    Vector3 size_{1.0f};
};

}  // namespace Engine
