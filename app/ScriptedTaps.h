#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Larkspindle {

/// A gesture given on the command line, in pixels from the window's top-left corner (as in a
/// screenshot): a tap "X,Y@FRAME", pressed and released in frame FRAME, or a drag
/// "X,Y>X2,Y2@FRAME", pressed in frame FRAME and moved to X2,Y2 over the next frames. Frame 1
/// gestures begin in frame 2.
struct ScriptedTap {
    /// Frames a drag takes to move from its start to its end.
    static constexpr int DragFrames = 12;

    float x = 0.0f;
    float y = 0.0f;
    int frame = 0;
    /// The drag's end, when the gesture is a drag.
    std::optional<float> toX;
    std::optional<float> toY;

    /// Reads "X,Y@FRAME" or "X,Y>X2,Y2@FRAME"; nothing for any other text or a frame below 1.
    static std::optional<ScriptedTap> Parse(std::string_view text);
    bool IsDrag() const { return toX.has_value(); }
};

/// Plays `taps` through the runtime's pointer script (added when missing), so they reach the
/// screen through the same pointer events as a person's. `windowHeight` turns the top-left
/// positions into the engine's bottom-left ones.
void ScheduleTaps(Engine::Runtime& runtime, std::vector<ScriptedTap> taps, int windowHeight);

}  // namespace Larkspindle
