#pragma once
#include "engine/input/PointerSample.h"
#include "engine/window/WindowLifecycle.h"

namespace Engine {

/// One thing a window reports between frames, in the same form on every platform.
struct WindowEvent {
    enum class Kind {
        /// The player closed the window.
        Quit,
        /// The screenshot key (F12) was pressed.
        ScreenshotKey,
        /// The back action: a phone's back button, Escape or Backspace on a desktop.
        BackKey,
        /// The window or its drawable changed size.
        Resized,
        /// Focus or visibility changed (see `lifecycle`).
        Lifecycle,
        /// Mouse or touch input (see `pointer`).
        Pointer,
    };

    Kind kind = Kind::Quit;
    WindowLifecycle::WindowEvent lifecycle = WindowLifecycle::WindowEvent::FocusGained;
    /// In window coordinates, origin at the bottom-left corner: the window module scales it to
    /// drawable pixels.
    PointerSample pointer{};
};

}  // namespace Engine
