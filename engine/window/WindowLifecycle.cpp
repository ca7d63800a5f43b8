/*
 * Keeps the last known focus and pause states, so that On answers only when an event flips one of
 * them and Deliver passes just that flip to the runtime.
 */
#include "engine/window/WindowLifecycle.h"

#include "engine/core/Runtime.h"

namespace Engine {

std::optional<WindowLifecycle::Change> WindowLifecycle::On(WindowEvent event) {
    switch (event) {
        case WindowEvent::FocusGained:
        case WindowEvent::FocusLost: {
            const bool focused = event == WindowEvent::FocusGained;
            // An empty optional equals neither true nor false, so the first report gets through
            // even when it is a loss.
            if (focused_ == focused) return std::nullopt;
            focused_ = focused;
            return Change{Change::Kind::Focus, focused};
        }
        case WindowEvent::Minimized:
        case WindowEvent::Restored: {
            const bool paused = event == WindowEvent::Minimized;
            if (paused_ == paused) return std::nullopt;
            paused_ = paused;
            return Change{Change::Kind::Pause, paused};
        }
    }
    // Both groups of cases return, so only a value outside the enumerators gets here.
    return std::nullopt;
}

void WindowLifecycle::Deliver(WindowEvent event, Runtime& runtime) {
    const std::optional<Change> change = On(event);
    if (!change) return;
    if (change->kind == Change::Kind::Focus) {
        runtime.SendApplicationFocus(change->value);
    } else {
        runtime.SendApplicationPause(change->value);
    }
}

}  // namespace Engine
