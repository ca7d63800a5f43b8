#pragma once
#include "game/targets/movers/AbstractObjectBehaviour.h"

namespace Bowling {

/// Swings the moving child back and forth along its object's local x axis, between
/// -`_amplitude` and +`_amplitude`.
class PingPongBehaviour : public AbstractObjectBehaviour {
  public:
    /// Half the swing, 1 to 15.
    float _amplitude = 1.0f;
    /// Speed of the swing, 0 to 40: units of travel per second.
    float _frequency = 1.0f;
    /// Seconds added to the clock, 0 to 1.
    float _offset = 0.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("_amplitude", &PingPongBehaviour::_amplitude);
        fields.Field("_frequency", &PingPongBehaviour::_frequency);
        fields.Field("_offset", &PingPongBehaviour::_offset);
    }

    /// Runs from 0 up to `length` and back again as `t` grows, repeating.
    static float PingPong(float t, float length);
    /// Places the child for the current time and reports the motion to `movable`.
    void Turn(AbstractMovable* movable) override;
};

}  // namespace Bowling
