/*
 * Sets up a runtime, a physics world and a scene, and offers short calls that place boxes, balls
 * and pins in it and advance time. The builders return references to what they made, so a test can
 * adjust it further before or between ticks. Nothing moves until Ticks or Seconds runs frames.
 */
#pragma once
// A runtime with the physics module and one scene, for building small worlds in tests.
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace PhysicsTest {

using namespace Engine;

struct PhysicsTestScene {
    // Must stay ahead of physics and scene: both are references obtained from runtime, and members
    // are initialised in declaration order.
    Runtime runtime;
    PhysicsWorld& physics = runtime.AddModule(std::make_unique<PhysicsWorld>());
    Scene& scene = runtime.CreateScene("Test");

    GameObject& Object(const std::string& name, const Vector3& position,
                       Transform* parent = nullptr) {
        GameObject& object = scene.CreateGameObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    GameObject& StaticBox(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject& object = Object(name, position);
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }
    // The top lies at y = 0 and the edges at -20 and 20 in x and z.
    GameObject& Floor() { return StaticBox("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    /// A ball of radius 0.5 with a rigid body.
    Rigidbody& Ball(const std::string& name, const Vector3& position, bool kinematic) {
        GameObject& object = Object(name, position);
        object.AddComponent<SphereCollider>().SetRadius(0.5f);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetKinematic(kinematic);
        return body;
    }
    /// A pin: origin at its foot, a capsule 1.2 tall and 0.3 wide standing on it.
    Rigidbody& Pin(const std::string& name, const Vector3& foot, bool kinematic) {
        GameObject& object = Object(name, foot);
        object.SetTag("Skittle");
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.15f);
        capsule.SetHeight(1.2f);
        capsule.SetCenter({0, 0.6f, 0});
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetKinematic(kinematic);
        return body;
    }
    void Ticks(int count) {
        // Each frame is given exactly one fixed step of time, so frames and physics ticks are
        // counted alike.
        for (int i = 0; i < count; ++i) runtime.RunFrame(runtime.GetTime().FixedDeltaTime());
    }
    // Rounds to the nearest tick, so that 0.4 s gives 20 even if the division lands just below. It
    // relies on a fixed step of 0.02 s.
    void Seconds(float seconds) { Ticks(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

}  // namespace PhysicsTest
