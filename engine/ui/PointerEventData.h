#pragma once
#include "engine/math/Math.h"

namespace Engine {

class GameObject;

/// What a pointer handler is told. Positions are screen pixels, origin bottom-left, y up.
struct PointerEventData {
    /// 0 for the mouse's left button, the finger id for touches.
    int pointerId = 0;
    /// Where the pointer is now.
    Vector2 position{0.0f};
    /// Movement since the previous sample of this pointer.
    Vector2 delta{0.0f};
    /// Wheel notches of a scroll event, y positive away from the user.
    Vector2 scrollDelta{0.0f};
    /// Where the pointer went down.
    Vector2 pressPosition{0.0f};
    /// The object the pointer is over now (the topmost hit), or nullptr.
    GameObject* pointerCurrentRaycast = nullptr;
    /// The object that received the press, or nullptr.
    GameObject* pointerPress = nullptr;
    /// The object receiving the drag, or nullptr.
    GameObject* pointerDrag = nullptr;
    /// True between begin-drag and end-drag.
    bool dragging = false;
    /// Set by a handler that consumed the event; cleared before each event is sent, so later
    /// handlers on the same object can tell.
    bool used = false;

    /// Marks the event as consumed.
    void Use() { used = true; }
};

}  // namespace Engine
