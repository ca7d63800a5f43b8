#pragma once
#include <cstdint>

#include "engine/resources/FieldCodec.h"

namespace Bowling {

/// Phase of the ball's flight.
enum class ProjectileState : std::int32_t {
    PrepareToShot = 0,
    MoveByCurve = 1,
    MoveBySpeed = 2,
};

}  // namespace Bowling
