#pragma once
#include <cstdint>

namespace Bowling {

/// Where the camera rig is in its move between stages. It never tracks the ball.
enum class CameraState : std::int32_t {
    None = 0,
    PrepareShot = 1,
    Follow = 2,
};

}  // namespace Bowling
