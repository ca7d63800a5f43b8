/*
 * Gives a box collider its size, closest point, bounds, volume and Bullet shape. The queries
 * derive from the world half extents and the object's current transform, while CreateShape works
 * from the scale it is handed. A size of zero is accepted, and only the Bullet shape lifts it to a
 * small minimum.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/BulletConvert.h"

namespace Engine {

void BoxCollider::SetSize(const Vector3& size) {
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        throw std::invalid_argument("box size must not be negative");
    }
    size_ = size;
    MarkShapeDirty();
}

Vector3 BoxCollider::GetWorldHalfExtents() const {
    return size_ * 0.5f * GetWorldScale();
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    const Vector3 center = GetWorldCenter();
    const Quaternion rotation = GetTransform().GetRotation();
    const Vector3 half = GetWorldHalfExtents();
    // In the box's own frame the search is a clamp per axis: with half sizes of 1, (3, 0.5, 0)
    // becomes (1, 0.5, 0).
    const Vector3 local = glm::inverse(rotation) * (point - center);
    const Vector3 clamped = glm::clamp(local, -half, half);
    // An inside point goes back unchanged, without rounding from the two rotations.
    if (clamped == local) return point;
    return center + rotation * clamped;
}

Bounds BoxCollider::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(GetTransform().GetRotation());
    const Vector3 half = GetWorldHalfExtents();
    Vector3 extents(0.0f);
    // Sums how far each rotated half axis reaches along the world axes: a half size of 1 turned 45
    // degrees about Z reaches 0.707 + 0.707 = 1.414 in x.
    for (int column = 0; column < 3; ++column) extents += glm::abs(axes[column]) * half[column];
    return Bounds{GetWorldCenter(), extents};
}

float BoxCollider::GetVolume() const {
    const Vector3 half = GetWorldHalfExtents();
    return 8.0f * half.x * half.y * half.z;
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    const Vector3 half = glm::max(size_ * 0.5f * scale, Vector3(1e-4f));
    auto box = std::make_unique<btBoxShape>(BulletConvert::ToBullet(half));
    // Bullet keeps its margin inside the box; thin boxes need a thinner one to stay boxes.
    const float smallest = std::min({half.x, half.y, half.z});
    // A smallest half size of 0.05 caps the margin at 0.01.
    box->setMargin(std::min(box->getMargin(), smallest * 0.2f));
    return box;
}

}  // namespace Engine
