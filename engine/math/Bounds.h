#pragma once
#include "engine/math/Math.h"

namespace Engine {

/// An axis-aligned box in world space, as centre and half size: collider and renderer bounds.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    /// Full size along each axis.
    Vector3 Size() const { return extents * 2.0f; }
    /// True when `point` lies inside or on the box.
    bool Contains(const Vector3& point) const {
        const Vector3 d = glm::abs(point - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    /// The box spanning `min` to `max`.
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
    }
};

}  // namespace Engine
