#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "game/targets/IHittable.h"

namespace Engine {
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Bowling {

/// A pin. It stands fixed (kinematic) until the ball or a falling neighbour knocks it loose;
/// after the ball stops it watches itself until it has settled or tipped past 30 degrees.
/// Its object carries the tag "Skittle": pins recognise each other by it.
class Skittle : public Engine::Component, public IHittable {
  public:
    /// Tilt beyond which a pin counts as fallen; exactly this much still stands.
    static constexpr float FallAngle = 30.0f;
    /// How far below the floor under its standing spot a pin must drop to count as knocked off
    /// the stage.
    static constexpr float OffStageDrop = 3.0f;

    /// Raised at the end of every Hit.
    Engine::Event<> OnHitted;
    /// Raised once per watch, when the verdict is made.
    Engine::Event<> OnStopped;

    Bowling::HittableType HittableType() const override { return HittableType::Skittle; }
    Engine::Vector3 Position() const override;
    /// The ball's blow: the pin comes loose under an explosion force and a light pulse plays.
    void Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& velocity) override;
    /// Starts the settle watch unless the pin already fell.
    void CheckFall();
    /// Verdict of the last watch: the pin fell.
    bool IsFall() const { return isFall_; }
    /// Tilt in degrees between the pin's up axis and the world's.
    float Tilt() const;

    void Awake() override;
    /// Finds the floor below the spot where the pin stands.
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    static void DescribeFields(auto& fields) {
        fields.Field("headPosition", &Skittle::headPosition);
        fields.Field("rigidbody", &Skittle::rigidbody);
        fields.Field("stopVelocityOffset", &Skittle::stopVelocityOffset);
        fields.Field("xCoefficient", &Skittle::xCoefficient);
        fields.Field("yCoefficient", &Skittle::yCoefficient);
        fields.Field("zCoefficient", &Skittle::zCoefficient);
        fields.Field("explosionPower", &Skittle::explosionPower);
        fields.Field("explosionRadius", &Skittle::explosionRadius);
        fields.Field("upModifier", &Skittle::upModifier);
        fields.Field("coeff", &Skittle::coeff);
    }

    Engine::Handle<Engine::Transform> headPosition;
    Engine::Handle<Engine::Rigidbody> rigidbody;
    /// Per-axis speeds under which the pin counts as settled.
    Engine::Vector3 stopVelocityOffset{0.05f, 0.05f, 0.05f};
    /// Per-axis scale of the push from another skittle.
    float xCoefficient = 1.0f;
    float yCoefficient = 1.0f;
    float zCoefficient = 1.0f;
    /// The ball's blast.
    float explosionPower = 1600.0f;
    float explosionRadius = 5.0f;
    float upModifier = 6.0f;
    float coeff = 0.0f;
    /// Hit by the ball or pushed by another skittle.
    bool isCollided = false;
    /// The settle watch is running.
    bool checkVelocity = false;

  private:
    /// The pin has dropped off the floor: it will never settle, and it is certainly down.
    bool IsOffStage() const;
    /// Height of the lowest fixed surface below the pin, or its own height when there is none.
    float FloorHeightBelow() const;

    bool isFall_ = false;
    // A pin on a crate or a wall may land upright on the floor; only a drop below the floor
    // itself takes it off the stage.
    float floorHeight_ = 0.0f;
};

}  // namespace Bowling
