/*
 * Turns elapsed time into a triangle wave centred on zero and writes it to the child's local x.
 */
#include "game/targets/movers/PingPongBehaviour.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/targets/movers/AbstractMovable.h"

namespace Bowling {

float PingPongBehaviour::PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float period = 2.0f * length;
    float phase = std::fmod(t, period);
    // fmod keeps the sign of t, so a negative phase is lifted into 0 to period.
    if (phase < 0.0f) phase += period;
    // With length 4, t = 3 and t = 5 both give 3, once going up and once coming back.
    return length - std::abs(phase - length);
}

void PingPongBehaviour::Turn(AbstractMovable* movable) {
    if (Engine::Transform* child = Child()) {
        const float x =
            PingPong((TimeSinceStart() + _offset) * _frequency, 2.0f * _amplitude) - _amplitude;
        SetLocalX(*child, x);
    }
    if (movable) movable->Move(true, Engine::Math::Back(), Engine::Math::Back());
}

}  // namespace Bowling
