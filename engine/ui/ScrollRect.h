#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace Engine {

class RectTransform;

/// A scroll view: dragging moves `content` inside `viewport` along the enabled axes, kept so
/// that the content never leaves a gap at the viewport's edges (content shorter than the
/// viewport stays at its top-left). Put a RectMask2D on the viewport to clip the rows.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;

    /// 1 shows the top of the content, 0 its bottom.
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    /// True while a pointer drags the content.
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;

    static void DescribeFields(auto& fields) {
        fields.Field("content", &ScrollRect::content);
        fields.Field("viewport", &ScrollRect::viewport);
        fields.Field("horizontal", &ScrollRect::horizontal);
        fields.Field("vertical", &ScrollRect::vertical);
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
    /// Pulls the content back so no gap shows at the edges.
    void Clamp();

    bool dragging_ = false;
};

}  // namespace Engine
