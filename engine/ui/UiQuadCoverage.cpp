/*
 * Decides whether a point is drawn by a UI quad, using arithmetic on the quad alone and keeping no
 * state. A point must pass the clip rectangle, then the shape, then the fill. Shape and fill are
 * judged separately, so a circle with a radial fill is simply the overlap of the two.
 */
#include "engine/ui/UiQuadCoverage.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Edges count as inside on all four sides, so a point on the border shared by two touching
// rectangles belongs to both.
bool InsideRect(const PixelRect& rect, const Vector2& point) {
    return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y &&
           point.y <= rect.y + rect.height;
}

/// Direction of each radial origin, y up.
Vector2 OriginDirection(int origin) {
    // The mask wraps numbers outside 0 to 3: 5 acts as 1 and -1 as 3.
    switch (origin & 3) {
        case 1:
            return {1.0f, 0.0f};
        case 2:
            return {0.0f, 1.0f};
        case 3:
            return {-1.0f, 0.0f};
        default:
            return {0.0f, -1.0f};
    }
}

}  // namespace

bool UiQuadCoverage::InsideShape(const UiDrawList::Quad& quad, const Vector2& point) {
    const PixelRect& r = quad.rect;
    if (!InsideRect(r, point)) return false;
    const Vector2 center(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    const Vector2 half(r.width * 0.5f, r.height * 0.5f);
    switch (quad.shape) {
        case UiDrawList::Shape::Rectangle:
            return true;
        case UiDrawList::Shape::Circle: {
            // A flat quad would divide by zero below.
            if (half.x <= 0.0f || half.y <= 0.0f) return false;
            // Dividing by the half size turns the ellipse into a unit circle. In a 100 by 50 quad,
            // offset (40, 10) becomes (0.8, 0.4), whose squared length 0.8 is inside.
            const Vector2 d = (point - center) / half;
            return glm::dot(d, d) <= 1.0f;
        }
        case UiDrawList::Shape::RoundedRectangle: {
            const float radius = std::clamp(quad.cornerRadius, 0.0f, std::min(half.x, half.y));
            // Distance from the inner rectangle the corner circles are centred on.
            const Vector2 inner =
                glm::max(glm::abs(point - center) - (half - Vector2(radius)), Vector2(0.0f));
            // For a 100 by 40 quad with radius 10, offset (47, 17) leaves (7, 7), and 98 <= 100 is
            // inside; (48, 18) leaves 128, outside.
            return glm::dot(inner, inner) <= radius * radius;
        }
    }
    return true;
}

bool UiQuadCoverage::InsideFill(const UiDrawList::Quad& quad, const Vector2& point) {
    const float amount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
    const PixelRect& r = quad.rect;
    switch (quad.fill) {
        case UiDrawList::Fill::Simple:
            return true;
        case UiDrawList::Fill::Horizontal: {
            if (r.width <= 0.0f) return false;
            const float share = quad.fillOrigin == 1 ? (r.x + r.width - point.x) / r.width
                                                     : (point.x - r.x) / r.width;
            // Without the second test an empty bar would still draw its starting edge, where the
            // share is 0.
            return share <= amount && amount > 0.0f;
        }
        case UiDrawList::Fill::Radial360: {
            if (amount <= 0.0f) return false;
            if (amount >= 1.0f) return true;
            const Vector2 d(point.x - (r.x + r.width * 0.5f), point.y - (r.y + r.height * 0.5f));
            const Vector2 start = OriginDirection(quad.fillOrigin);
            // Angle from the origin direction, positive anticlockwise (y up).
            float angle = std::atan2(start.x * d.y - start.y * d.x, glm::dot(start, d));
            if (quad.fillClockwise) angle = -angle;
            // atan2 gives -Pi to Pi, while the sweep needs 0 to 2 Pi. From the bottom origin, a
            // point due right is at a quarter turn anticlockwise but three quarters clockwise.
            if (angle < 0.0f) angle += 2.0f * Math::Pi;
            return angle <= amount * 2.0f * Math::Pi;
        }
    }
    return true;
}

bool UiQuadCoverage::Covers(const UiDrawList::Quad& quad, const Vector2& point) {
    // A negative clip width means the quad is not clipped; a width of zero still clips.
    if (quad.clip.width >= 0.0f && !InsideRect(quad.clip, point)) return false;
    return InsideShape(quad, point) && InsideFill(quad, point);
}

}  // namespace Engine
