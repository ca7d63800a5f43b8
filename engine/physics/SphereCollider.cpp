/*
 * Sphere geometry for physics. The stored radius is unscaled; bounds, volume and closest point all
 * take theirs from GetWorldRadius, which multiplies it by the largest component of the world
 * scale. CreateShape applies the same factor to the scale it is handed, so any change to the
 * scaling rule must reach both paths.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
// A scale of (1, 3, 2) gives 3, so the shape stays a sphere under uneven scaling.
float LargestAxis(const Vector3& v) {
    return std::max({v.x, v.y, v.z});
}
}  // namespace

void SphereCollider::SetRadius(float radius) {
    if (radius < 0.0f) throw std::invalid_argument("sphere radius must not be negative");
    radius_ = radius;
    MarkShapeDirty();
}

float SphereCollider::GetWorldRadius() const {
    return radius_ * LargestAxis(GetWorldScale());
}

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const {
    const Vector3 center = GetWorldCenter();
    const float radius = GetWorldRadius();
    const Vector3 offset = point - center;
    const float distance = glm::length(offset);
    // With a radius of zero or more, this return also keeps a zero distance out of the division
    // below.
    if (distance <= radius) return point;
    return center + offset * (radius / distance);
}

Bounds SphereCollider::GetBounds() const {
    return Bounds{GetWorldCenter(), Vector3(GetWorldRadius())};
}

float SphereCollider::GetVolume() const {
    const float r = GetWorldRadius();
    return 4.0f / 3.0f * Math::Pi * r * r * r;
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    // Bullet needs a positive radius; a zero sphere still takes part as a point.
    return std::make_unique<btSphereShape>(std::max(radius_ * LargestAxis(scale), 1e-4f));
}

}  // namespace Engine
