/*
 * Holds four independent edge widths and adds up opposite ones, giving what the padding takes from
 * a width or a height: left 10 and right 20 make Horizontal() 30.
 */
#pragma once

namespace Engine {

/// Padding inside a layout group, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }

    static void DescribeFields(auto& fields) {
        fields.Field("left", &RectOffset::left);
        fields.Field("right", &RectOffset::right);
        fields.Field("top", &RectOffset::top);
        fields.Field("bottom", &RectOffset::bottom);
    }
};

}  // namespace Engine
