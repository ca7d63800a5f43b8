#pragma once
#include "engine/math/Math.h"

namespace Engine {

/// One raw pointer reading from the mouse, a touch or an injected script. Positions are pixels
/// with the origin at the bottom-left corner of the screen and y growing upwards. A mouse wheel
/// turn is a Scroll sample at the pointer's position.
struct PointerSample {
    enum class Phase { Down, Move, Up, Scroll };
    /// 0 for the mouse's left button, the finger id for touches.
    int pointerId = 0;
    Phase phase = Phase::Move;
    Vector2 position{0.0f};
    /// Scroll samples: wheel notches turned, y positive away from the user, x to the right.
    Vector2 scroll{0.0f};
};

}  // namespace Engine
