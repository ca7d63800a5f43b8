#pragma once
#include "engine/math/Math.h"

namespace Engine {

class Collider;

/// One point of a physics contact, seen from the object receiving the call.
struct ContactPoint {
    /// World position of the contact.
    Vector3 point{0.0f};
    /// World normal pointing from the other object towards the receiving one.
    Vector3 normal{0.0f};
    /// Signed distance between the shapes at this point (negative when they overlap).
    float separation = 0.0f;
    /// The receiving object's collider at this point.
    Collider* thisCollider = nullptr;
    /// The other object's collider at this point.
    Collider* otherCollider = nullptr;
};

}  // namespace Engine
