/*
 * Places a group's children in a row and skips the work when the snapshot finds nothing changed.
 * Apply goes through placed_; Arrange measures the row with GetPreferredWidth, then moves a left
 * edge from child to child. Both loops filter with LayoutElement::LaidOutChild, so the measured
 * and the placed children are the same set.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float HorizontalLayoutGroup::GetPreferredWidth() const {
    float width = padding.Horizontal();
    int count = 0;
    for (Transform* child : GetTransform().GetChildren()) {
        if (const RectTransform* rect = LayoutElement::LaidOutChild(child)) {
            width += rect->GetRect().width;
            ++count;
        }
    }
    if (count > 1) width += spacing * static_cast<float>(count - 1);
    return width;
}

void HorizontalLayoutGroup::Arrange() {
    const auto* self = RectTransform::Of(&GetTransform());
    if (!self) return;
    const Rect area = self->GetRect();
    const Vector2 align = AnchorFraction(childAlignment);
    const float freeWidth = area.width - GetPreferredWidth();
    // Only spare room is shared out: 100 free pixels with align.x 0.5 shift the row by 50, while a
    // row too wide starts at the padding and runs over on the right.
    float left = padding.left + (freeWidth > 0.0f ? freeWidth * align.x : 0.0f);
    const float middle = (padding.bottom + area.height - padding.top) * 0.5f;
    for (Transform* each : GetTransform().GetChildren()) {
        RectTransform* child = LayoutElement::LaidOutChild(each);
        if (!child) continue;
        const Rect own = child->GetRect();
        // Children sit on the group's bottom-left corner.
        child->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        // With both anchors on one point the size delta is the whole size, so the size read before
        // the anchors moved is kept.
        child->SetSizeDelta({own.width, own.height});
        const Vector2 pivot = child->GetPivot();
        child->SetAnchoredPosition(
            {left + pivot.x * own.width, middle + (pivot.y - 0.5f) * own.height});
        left += own.width + spacing;
    }
}

void HorizontalLayoutGroup::Apply() {
    placed_.PlaceUnlessUnchanged(GetTransform(), Settings(), [this] { Arrange(); });
}

std::array<float, 6> HorizontalLayoutGroup::Settings() const {
    return {padding.left,   padding.right, padding.top,
            padding.bottom, spacing,       static_cast<float>(childAlignment)};
}

}  // namespace Engine
