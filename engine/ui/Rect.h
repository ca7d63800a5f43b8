#pragma once
#include <algorithm>

#include "engine/math/Math.h"

namespace Engine {

/// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    /// Lower-left corner.
    Vector2 Min() const { return {x, y}; }
    /// Upper-right corner.
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// True when `point` lies inside or on the border.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    /// The overlap of two rectangles; zero-sized when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x);
        const float bottom = std::max(a.y, b.y);
        const float right = std::min(a.x + a.width, b.x + b.width);
        const float top = std::min(a.y + a.height, b.y + b.height);
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    /// The rectangle spanning two corners given in any order.
    static Rect FromCorners(const Vector2& a, const Vector2& b) {
        const Vector2 low = glm::min(a, b);
        const Vector2 high = glm::max(a, b);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
