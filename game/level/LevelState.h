#pragma once
#include <cstdint>

namespace Bowling {

/// The level controller's state. The values are fixed; their order is not the order of play.
enum class LevelState : std::int32_t {
    None = 0,
    Spawn = 1,
    Win = 2,
    Run = 3,
    Lose = 4,
    Reborn = 5,
};

}  // namespace Bowling
