#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/ContactPoint.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

/// What a component learns when its object starts touching another one. Pointers stay valid
/// for the rest of the frame of the call (destruction is deferred to the frame's end).
struct Collision {
    /// The other object: its rigid body's object, else its collider's.
    GameObject* gameObject = nullptr;
    /// The other object's collider that touches.
    Collider* collider = nullptr;
    /// The other object's rigid body, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The other body's velocity minus the receiving body's, both taken before the step in
    /// which the contact began.
    Vector3 relativeVelocity{0.0f};
    /// Contact points, seen from the receiving object.
    std::vector<ContactPoint> contacts;

    /// The contact point at `index` (0 is always present).
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
    int GetContactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace Engine
