#pragma once
#include "engine/core/Handle.h"
#include "game/targets/movers/AbstractObjectBehaviour.h"

namespace Bowling {

/// Carries the moving child round a circle about its own object's origin, facing the way it
/// goes, at 10 × `_speed` degrees per second; the angle comes from the clock.
class CircleRotationBehaviour : public AbstractObjectBehaviour {
  public:
    /// Degrees per second per unit of `_speed`.
    static constexpr float DegreesPerSpeed = 10.0f;

    /// Circle radius, 0 to 20.
    float _radius = 0.0f;
    /// Turning speed, -20 to 20; the sign picks the direction.
    float _speed = 0.0f;
    /// Seconds added to the clock, 0 to 20, so movers of one stage start apart.
    float _timeOffset = 0.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("_radius", &CircleRotationBehaviour::_radius);
        fields.Field("_speed", &CircleRotationBehaviour::_speed);
        fields.Field("_timeOffset", &CircleRotationBehaviour::_timeOffset);
    }

    /// Turns its own object about the world up axis to the angle of the current game time.
    void Turn(AbstractMovable* movable) override;
    /// The pivot created at start, which holds the child at the radius.
    Engine::Transform* Root() const { return _root.Get(); }

    /// Puts the child under a new pivot at the radius, turned to face its travel.
    void Start() override;

  private:
    Engine::Handle<Engine::Transform> _root;
};

}  // namespace Bowling
