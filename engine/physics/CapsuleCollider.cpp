/*
 * Models a capsule as a core segment with a radius around it, and answers closest point, bounds
 * and volume from those two. The height counts the round caps, so the segment is what is left
 * after taking a radius off each end. CreateShape repeats this sizing with the scale it is handed,
 * so a change to one has to be made in the other.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

Vector3 Axis(int direction) {
    Vector3 axis(0.0f);
    axis[direction] = 1.0f;
    return axis;
}

// A capsule stays round under uneven scale by taking the larger cross axis: scale (2, 3, 1) along
// Y gives 2.
float LargestOtherAxis(const Vector3& scale, int direction) {
    float largest = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (i != direction) largest = std::max(largest, scale[i]);
    }
    return largest;
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
    const Vector3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // A capsule no taller than its two caps has a segment of no length, and the division below
    // would be by zero.
    if (lengthSquared <= 0.0f) return a;
    // From (0, 0, 0) to (0, 2, 0), the point (1, 3, 0) gives 6 / 4 = 1.5, clamped to 1, the end b.
    return a + ab * Math::Clamp01(glm::dot(point - a, ab) / lengthSquared);
}

}  // namespace

void CapsuleCollider::SetRadius(float radius) {
    if (radius < 0.0f) throw std::invalid_argument("capsule radius must not be negative");
    radius_ = radius;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    if (height < 0.0f) throw std::invalid_argument("capsule height must not be negative");
    height_ = height;
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
    // The value is used as a vector index, so it must stay within 0 to 2.
    if (axis < 0 || axis > 2) throw std::out_of_range("capsule direction must be 0, 1 or 2");
    direction_ = axis;
    MarkShapeDirty();
}

float CapsuleCollider::GetWorldRadius() const {
    return radius_ * LargestOtherAxis(GetWorldScale(), direction_);
}

std::pair<Vector3, Vector3> CapsuleCollider::GetWorldSegment() const {
    const float radius = GetWorldRadius();
    // Height 2 and radius 0.5 leave 0.5 each way; height 0.6 would give -0.2, so it becomes 0 and
    // the capsule a sphere.
    const float halfLength = std::max(0.0f, height_ * GetWorldScale()[direction_] * 0.5f - radius);
    const Vector3 axis = GetTransform().GetRotation() * Axis(direction_);
    const Vector3 center = GetWorldCenter();
    return {center - axis * halfLength, center + axis * halfLength};
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& point) const {
    const auto [a, b] = GetWorldSegment();
    const Vector3 core = ClosestOnSegment(a, b, point);
    const Vector3 offset = point - core;
    const float distance = glm::length(offset);
    const float radius = GetWorldRadius();
    if (distance <= radius) return point;
    // The distance exceeds the radius here, so it is not zero. At distance 2 with radius 0.5 the
    // offset shrinks to a quarter.
    return core + offset * (radius / distance);
}

Bounds CapsuleCollider::GetBounds() const {
    const auto [a, b] = GetWorldSegment();
    const Vector3 radius(GetWorldRadius());
    return Bounds::FromMinMax(glm::min(a, b) - radius, glm::max(a, b) + radius);
}

float CapsuleCollider::GetVolume() const {
    const auto [a, b] = GetWorldSegment();
    const float r = GetWorldRadius();
    // A cylinder plus two half spheres, with the shared factor taken out: radius 0.5 and segment
    // length 1 give about 1.309.
    return Math::Pi * r * r * (glm::length(b - a) + 4.0f / 3.0f * r);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    const float radius = std::max(radius_ * LargestOtherAxis(scale, direction_), 1e-4f);
    // Bullet wants the distance between the cap centres, not the full height: 2 with radius 0.5
    // gives 1.
    const float core = std::max(0.0f, height_ * scale[direction_] - 2.0f * radius);
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, core);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, core);
        // Bullet's plain capsule stands along Y, which is direction 1.
        default:
            return std::make_unique<btCapsuleShape>(radius, core);
    }
}

}  // namespace Engine
