#pragma once
#include <optional>

namespace Engine {

class Runtime;

/// Turns what happens to the window into the application's focus and pause changes, each
/// change once: a focus loss is told once however many times the window reports it, and a
/// restore after a maximise (no pause before it) tells nothing. Minimising pauses the
/// application and restoring resumes it, as a phone pauses an app sent to the background.
class WindowLifecycle {
  public:
    enum class WindowEvent { FocusGained, FocusLost, Minimized, Restored };
    /// One change for the components: focus (true: gained) or pause (true: paused).
    struct Change {
        enum class Kind { Focus, Pause };
        Kind kind;
        bool value;
        friend bool operator==(const Change&, const Change&) = default;
    };

    /// The change `event` makes, if any, and notes the new state.
    std::optional<Change> On(WindowEvent event);
    /// Tells `runtime`'s components of the change `event` makes, if any.
    void Deliver(WindowEvent event, Runtime& runtime);

  private:
    // No focus state until the window first reports one, so the first report always counts.
    std::optional<bool> focused_;
    bool paused_ = false;
};

}  // namespace Engine
