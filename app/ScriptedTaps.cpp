/*
 * Turns gesture text into timed pointer steps. Parse checks one gesture and rejects it whole on
 * any bad part. ScheduleTaps orders the gestures by frame and queues waits, taps and drags on one
 * script, counting the frames each uses so that the next wait comes out right.
 */
#include "app/ScriptedTaps.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerScript.h"

namespace Larkspindle {

namespace {

// True only when the whole text is one number: "12px", " 12" and "" all fail. The output may be
// changed even on failure.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// "X,Y" into x and y.
bool ReadPoint(std::string_view text, float& x, float& y) {
    const size_t comma = text.find(',');
    return comma != std::string_view::npos && ReadNumber(text.substr(0, comma), x) &&
           ReadNumber(text.substr(comma + 1), y);
}

}  // namespace

std::optional<ScriptedTap> ScriptedTap::Parse(std::string_view text) {
    const size_t at = text.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    ScriptedTap tap;
    if (!ReadNumber(text.substr(at + 1), tap.frame) || tap.frame < 1) return std::nullopt;
    const std::string_view points = text.substr(0, at);
    const size_t arrow = points.find('>');
    // Without an arrow the position is npos, and substr then yields all of the points text.
    if (!ReadPoint(points.substr(0, arrow), tap.x, tap.y)) return std::nullopt;
    if (arrow != std::string_view::npos) {
        float toX = 0.0f;
        float toY = 0.0f;
        if (!ReadPoint(points.substr(arrow + 1), toX, toY)) return std::nullopt;
        tap.toX = toX;
        tap.toY = toY;
    }
    return tap;
}

void ScheduleTaps(Engine::Runtime& runtime, std::vector<ScriptedTap> taps, int windowHeight) {
    if (taps.empty()) return;
    auto* script = runtime.FindModule<Engine::PointerScript>();
    if (!script) {
        auto& input = runtime.GetModule<Engine::InputSystem>();
        script = &runtime.AddModule(std::make_unique<Engine::PointerScript>(input));
    }
    std::stable_sort(taps.begin(), taps.end(),
                     [](const ScriptedTap& a, const ScriptedTap& b) { return a.frame < b.frame; });
    // The script hands one step to the input stream at the end of each frame, for the next one:
    // its first step reaches frame 2, and a tap for frame N is step N - 1.
    int delivered = 2;
    const auto flip = [windowHeight](float x, float y) {
        return Engine::Vector2{x, static_cast<float>(windowHeight) - y};
    };
    for (const ScriptedTap& tap : taps) {
        // Gestures never overlap. With two taps for frame 5, the first waits 5 - 2 = 3 frames and
        // leaves delivered at 6; the second then waits 0 and lands in frame 6.
        script->Wait(std::max(0, tap.frame - delivered));
        delivered = std::max(delivered, tap.frame);
        if (tap.IsDrag()) {
            script->Drag(flip(tap.x, tap.y), flip(*tap.toX, *tap.toY), ScriptedTap::DragFrames);
            // A drag for frame 10 leaves delivered at 10 + 12 + 2 = 24, the earliest frame for the
            // next gesture.
            delivered += ScriptedTap::DragFrames + 2;
        } else {
            script->Tap(flip(tap.x, tap.y));
            delivered += 1;
        }
    }
}

}  // namespace Larkspindle
