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

template <class T>
bool ReadNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<ScriptedTap> ScriptedTap::Parse(std::string_view text) {
    const size_t comma = text.find(',');
    const size_t at = text.find('@');
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) return std::nullopt;
    ScriptedTap tap;
    if (!ReadNumber(text.substr(0, comma), tap.x) ||
        !ReadNumber(text.substr(comma + 1, at - comma - 1), tap.y) ||
        !ReadNumber(text.substr(at + 1), tap.frame) || tap.frame < 1) {
        return std::nullopt;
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
    for (const ScriptedTap& tap : taps) {
        script->Wait(std::max(0, tap.frame - delivered));
        script->Tap({tap.x, static_cast<float>(windowHeight) - tap.y});
        delivered = std::max(delivered, tap.frame) + 1;
    }
}

}  // namespace Larkspindle
