#pragma once
#include "engine/math/Math.h"

namespace Engine {

/// One raw pointer reading from the mouse, a touch or an injected script. Positions are pixels
/// with the origin at the bottom-left corner of the screen and y growing upwards.
struct PointerSample {
    enum class Phase { Down, Move, Up };
    /// 0 for the mouse's left button, the finger id for touches.
    int pointerId = 0;
    Phase phase = Phase::Move;
    Vector2 position{0.0f};
};

}  // namespace Engine
