#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"

namespace Engine {
class Rigidbody;
}

namespace Bowling {

/// Something a figure carries (a helmet, a shield) and loses when it is knocked over: it leaves
/// the figure and flies off under an upward kick.
class Equipment : public Engine::Component {
  public:
    /// The upward part of the kick that knocks the item off.
    static constexpr float BreakLift = 60.0f;

    /// The ball touched the item: first contact point and relative velocity.
    Engine::Event<Engine::Vector3, Engine::Vector3> OnBallCollision;

    /// Scale of the figure's impact velocity into the kick.
    float forceCoefficient = 1.0f;
    /// The item's body; empty means the one on its own object.
    Engine::Handle<Engine::Rigidbody> mainRigidbody;

    static void DescribeFields(auto& fields) {
        fields.Field("forceCoefficient", &Equipment::forceCoefficient);
        fields.Field("mainRigidbody", &Equipment::mainRigidbody);
    }

    /// Knocks the item loose with an impulse of velocity × forceCoefficient + (0, 60, 0) at
    /// `position`; only the first call does anything.
    void Break(const Engine::Vector3& velocity, const Engine::Vector3& position);
    bool WasBreak() const { return wasBreak; }
    bool WasBallCollision() const { return wasBallCollision; }

    void OnCollisionEnter(const Engine::Collision& collision) override;

  private:
    bool wasBreak = false;
    bool wasBallCollision = false;
};

}  // namespace Bowling
