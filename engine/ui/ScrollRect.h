#pragma once
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IScrollHandler.h"

namespace Engine {

class RectTransform;

/// A scroll view: dragging and the mouse wheel move `content` inside `viewport` along the
/// enabled axes, kept so that the content never leaves a gap at the viewport's edges (content
/// shorter than the viewport stays at its top-left). A drag let go while moving carries on and
/// slows down, as a thumb's flick does. Put a RectMask2D on the viewport to clip the rows.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    /// Seconds of drag before the release that set the flick's speed; a finger that rested
    /// that long lets go without one.
    static constexpr double FlickWindow = 0.1;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Whether a released drag carries on.
    bool inertia = true;
    /// Fraction of its speed a flick keeps after a second.
    float decelerationRate = 0.135f;
    /// View units one wheel notch moves the content.
    float scrollSensitivity = 120.0f;

    /// 1 shows the top of the content, 0 its bottom.
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    /// True while a pointer drags the content.
    bool IsDragging() const { return dragging_; }
    /// The content's speed in view units per second (a flick carrying on).
    Vector2 Velocity() const { return velocity_; }

    /// A new drag stops any flick.
    void OnBeginDrag(PointerEventData& eventData) override;
    /// Moves the content with the pointer.
    void OnDrag(PointerEventData& eventData) override;
    /// Lets go, with the speed of the last moments of the drag.
    void OnEndDrag(PointerEventData& eventData) override;
    /// Moves the content by the wheel's notches (up shows what is above).
    void OnScroll(PointerEventData& eventData) override;
    /// Carries a flick on and keeps the content inside the edges.
    void LateUpdate() override;

    static void DescribeFields(auto& fields) {
        fields.Field("content", &ScrollRect::content);
        fields.Field("viewport", &ScrollRect::viewport);
        fields.Field("horizontal", &ScrollRect::horizontal);
        fields.Field("vertical", &ScrollRect::vertical);
        fields.Field("inertia", &ScrollRect::inertia);
        fields.Field("decelerationRate", &ScrollRect::decelerationRate);
        fields.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    }

  private:
    struct Bounds {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
    };
    /// The viewport (or the scroll view itself) in its own local units.
    const RectTransform* View() const;
    /// Content bounds in the view's local units.
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    /// Moves the content by `offset` view units.
    void MoveContent(const Vector2& offset);
    /// Pulls the content back so no gap shows at the edges; returns how far it moved it.
    Vector2 Clamp();
    /// Keeps `offset` to the enabled axes.
    Vector2 OnEnabledAxes(Vector2 offset) const;
    double Now() const;

    struct DragStep {
        double time = 0.0;
        Vector2 offset{0.0f};
    };

    bool dragging_ = false;
    Vector2 velocity_{0.0f};
    // The drag's recent moves, for the speed of a flick.
    std::deque<DragStep> recentSteps_;
};

}  // namespace Engine
