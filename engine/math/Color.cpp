/*
 * Reads colours from hex text and blends them.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace Engine {

bool Color::TryParseHex(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#') return false;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 1, so the six-digit form gives an opaque colour.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        unsigned value = 0;
        const char* begin = text.data() + i * 2;
        auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // Rejects a pair such as "1G", where parsing stops after one digit.
        if (error != std::errc() || end != begin + 2) return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    // Written only after every pair has parsed, so a failure leaves `out` unchanged.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace Engine
