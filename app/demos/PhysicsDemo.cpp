/*
 * Builds a small physics scene from code: a floor without a rigidbody, ten capsule pins under one
 * "Pins" object, and a ball that starts with a velocity towards them. Simulation does the rest.
 * Counting finds the rack again by its name and walks its children, so it keeps no state of its
 * own. The report component sits on the floor and runs that count when it is destroyed.
 */
#include "app/demos/PhysicsDemo.h"

#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Larkspindle {

namespace {

using namespace Engine;

constexpr float TiltLimitDegrees = 30.0f;
constexpr float PinSpacing = 0.6f;
constexpr float BallSpeed = 9.0f;

/// Reports the fallen pins once the demo scene goes away (at the end of the run).
class PinTiltReport : public Component {
  public:
    void OnDestroy() override {
        std::printf("PhysicsDemo: %d of 10 pins tilted more than 30 degrees\n",
                    CountTiltedPins(GetScene()));
        std::fflush(stdout);
    }
};

// The collider's centre is at half its height (0.6 of 1.2), so the pin's origin is its foot and
// `foot` is where it stands.
void AddPin(Scene& scene, Transform& rack, const Vector3& foot) {
    GameObject& pin = scene.CreateGameObject("Pin", &rack);
    pin.SetTag("Skittle");
    pin.GetTransform().SetPosition(foot);
    auto& shape = pin.AddComponent<CapsuleCollider>();
    shape.SetRadius(0.15f);
    shape.SetHeight(1.2f);
    shape.SetCenter({0, 0.6f, 0});
    pin.AddComponent<Rigidbody>().SetMass(1.5f);
}

}  // namespace

void BuildPhysicsDemo(Engine::Runtime&, Engine::Scene& scene, const LaunchOptions&) {
    GameObject& floor = scene.CreateGameObject("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 40});
    floor.AddComponent<PinTiltReport>();

    // Rows of 1, 2, 3 and 4 pins, the head pin nearest to the ball.
    GameObject& rack = scene.CreateGameObject("Pins");
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i <= row; ++i) {
            // Centres each row on x = 0: row 3 gives -0.9, -0.3, 0.3 and 0.9. The row step of
            // about 0.52 makes diagonal neighbours 0.6 apart too.
            const float x = (static_cast<float>(i) - static_cast<float>(row) * 0.5f) * PinSpacing;
            const float z = static_cast<float>(row) * PinSpacing * 0.866f;
            AddPin(scene, rack.GetTransform(), {x, 0, z});
        }
    }

    GameObject& ball = scene.CreateGameObject("Ball");
    ball.SetTag("Ball");
    // The height equals the ball's radius, so it starts touching the floor, whose top is at y = 0.
    ball.GetTransform().SetPosition({0.1f, 0.3f, -8.0f});
    ball.AddComponent<SphereCollider>().SetRadius(0.3f);
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    body.SetMass(6.0f);
    body.SetVelocity({0, 0, BallSpeed});
}

int CountTiltedPins(const Engine::Scene& scene) {
    const GameObject* rack = scene.Find("Pins");
    if (!rack) return 0;
    int tilted = 0;
    for (const Transform* pin : rack->GetTransform().GetChildren()) {
        // The angle ignores the direction of the fall; exactly 30 degrees does not count.
        if (Math::Angle(pin->Up(), Math::Up()) > TiltLimitDegrees) ++tilted;
    }
    return tilted;
}

}  // namespace Larkspindle
