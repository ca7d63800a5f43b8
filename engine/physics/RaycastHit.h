#pragma once
#include "engine/math/Math.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

/// One hit of a sweep query. Pointers stay valid for the rest of the frame of the query.
struct RaycastHit {
    /// The collider that was hit.
    Collider* collider = nullptr;
    /// The rigid body the collider belongs to, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The hit's object: the rigid body's object, else the collider's.
    GameObject* gameObject = nullptr;
    /// World point where the swept shape touches the collider; the sweep origin for colliders
    /// the shape already touches at the start.
    Vector3 point{0.0f};
    /// World surface normal at the hit, facing the swept shape.
    Vector3 normal{0.0f};
    /// Distance travelled along the sweep until the touch; 0 for colliders touched at the start.
    float distance = 0.0f;
};

}  // namespace Engine
