#pragma once
#include <cstdint>

namespace Bowling {

/// What kind of target the ball struck; decides how the ball slows down and whether it turns.
enum class HittableType : std::int32_t {
    Human = 0,
    Skittle = 1,
    Obstacle = 2,
    LightObstacle = 3,
    ThrowObstacle = 4,
};

}  // namespace Bowling
