#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Larkspindle {

/// A tap given on the command line: "X,Y@FRAME", in pixels from the window's top-left corner
/// (as in a screenshot), pressed and released in frame FRAME (frame 1 taps come in frame 2).
struct ScriptedTap {
    float x = 0.0f;
    float y = 0.0f;
    int frame = 0;

    /// Reads "X,Y@FRAME"; nothing for any other text or a frame below 1.
    static std::optional<ScriptedTap> Parse(std::string_view text);
};

/// Plays `taps` through the runtime's pointer script (added when missing), so they reach the
/// screen through the same pointer events as a person's. `windowHeight` turns the top-left
/// positions into the engine's bottom-left ones.
void ScheduleTaps(Engine::Runtime& runtime, std::vector<ScriptedTap> taps, int windowHeight);

}  // namespace Larkspindle
