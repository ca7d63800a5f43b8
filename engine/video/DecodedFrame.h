#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

/// One picture of a video, scaled to the player's texture: RGBA8 rows bottom-up, with the time
/// it is due in seconds from the start of playback.
struct DecodedFrame {
    double time = 0.0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace Engine
