#pragma once
#include "engine/math/Math.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

/// Which pixels a UI quad covers: its shape (rectangle, rounded rectangle, inscribed circle),
/// its partial fill and its clipping. The one definition of those rules, for the renderer's
/// shaders to follow and for tests and software checks to apply.
///
/// Radial fills sweep from `fillOrigin` (0 bottom, 1 right, 2 top, 3 left) clockwise or
/// anticlockwise as seen on screen; horizontal fills grow from the left (origin 0) or the
/// right (origin 1).
class UiQuadCoverage {
  public:
    /// True when the pixel centred at `point` (screen pixels) is drawn.
    static bool Covers(const UiDrawList::Quad& quad, const Vector2& point);
    /// True when `point` lies inside the quad's shape, fill ignored.
    static bool InsideShape(const UiDrawList::Quad& quad, const Vector2& point);
    /// True when `point` lies in the filled share, shape ignored.
    static bool InsideFill(const UiDrawList::Quad& quad, const Vector2& point);
};

}  // namespace Engine
