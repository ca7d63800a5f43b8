#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

RectTransform* LaidOutChild(Transform* child) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !rect->GetGameObject().IsActiveSelf()) return nullptr;
    if (const auto* element = rect->GetComponent<LayoutElement>();
        element && element->IsEnabled() && element->ignoreLayout) {
        return nullptr;
    }
    return rect;
}

}  // namespace

float HorizontalLayoutGroup::GetPreferredWidth() const {
    float width = padding.Horizontal();
    int count = 0;
    for (Transform* child : GetTransform().GetChildren()) {
        if (const RectTransform* rect = LaidOutChild(child)) {
            width += rect->GetRect().width;
            ++count;
        }
    }
    if (count > 1) width += spacing * static_cast<float>(count - 1);
    return width;
}

void HorizontalLayoutGroup::Arrange() {
    const auto* self = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!self) return;
    const Rect area = self->GetRect();
    const Vector2 align = AnchorFraction(childAlignment);
    const float freeWidth = area.width - GetPreferredWidth();
    float left = padding.left + (freeWidth > 0.0f ? freeWidth * align.x : 0.0f);
    const float middle = (padding.bottom + area.height - padding.top) * 0.5f;
    for (Transform* each : GetTransform().GetChildren()) {
        RectTransform* child = LaidOutChild(each);
        if (!child) continue;
        const Rect own = child->GetRect();
        // Children sit on the group's bottom-left corner.
        child->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        child->SetSizeDelta({own.width, own.height});
        const Vector2 pivot = child->GetPivot();
        child->SetAnchoredPosition(
            {left + pivot.x * own.width, middle + (pivot.y - 0.5f) * own.height});
        left += own.width + spacing;
    }
}

}  // namespace Engine
