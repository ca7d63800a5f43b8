#pragma once
#include <string_view>

#include "engine/math/Math.h"

namespace Engine {

/// Linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    Vector4 ToVector() const { return {r, g, b, a}; }
    /// Parses "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
    static bool TryParseHex(std::string_view text, Color& out);
    /// Componentwise blend with t clamped to 0..1.
    static Color Lerp(const Color& a, const Color& b, float t);

    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace Engine
