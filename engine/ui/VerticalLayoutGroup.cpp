/*
 * Places children in a column by walking them in order with a running distance from the group's
 * top. Measuring and placing share ChildHeight and the same LaidOutChild filter, so the free
 * height used for alignment matches what is really stacked. Apply is the route that skips unneeded
 * work; Arrange places unconditionally.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// A negative preferred height means no preference, while zero is honoured. A missing or disabled
// element falls back to the current height.
float VerticalLayoutGroup::ChildHeight(const RectTransform& child) const {
    if (childControlHeight) {
        if (const auto* element = child.GetComponent<LayoutElement>();
            element && element->IsEnabled() && element->preferredHeight >= 0.0f) {
            return element->preferredHeight;
        }
    }
    return child.GetRect().height;
}

float VerticalLayoutGroup::GetPreferredHeight() const {
    float height = padding.Vertical();
    int count = 0;
    for (Transform* child : GetTransform().GetChildren()) {
        if (const RectTransform* rect = LayoutElement::LaidOutChild(child)) {
            height += ChildHeight(*rect);
            ++count;
        }
    }
    // Gaps lie only between children: three of height 40 with spacing 10 and padding 5 + 5 need 10
    // + 120 + 20 = 150. The test keeps an empty group from subtracting a gap.
    if (count > 1) height += spacing * static_cast<float>(count - 1);
    return height;
}

void VerticalLayoutGroup::Arrange() {
    const auto* self = RectTransform::Of(&GetTransform());
    if (!self) return;
    const Rect area = self->GetRect();
    const Vector2 align = AnchorFraction(childAlignment);
    const float innerWidth = area.width - padding.Horizontal();
    // A stack shorter than the group moves down by the alignment's share of the free height.
    const float freeHeight = area.height - GetPreferredHeight();
    // With 100 units free and align.y at 0.5 the stack starts 50 lower. One that is too tall
    // starts at the top padding and overflows downwards.
    float top = padding.top + (freeHeight > 0.0f ? freeHeight * (1.0f - align.y) : 0.0f);

    for (Transform* each : GetTransform().GetChildren()) {
        RectTransform* child = LayoutElement::LaidOutChild(each);
        if (!child) continue;
        const float height = ChildHeight(*child);
        const float width = childControlWidth ? innerWidth : child->GetRect().width;
        const float left = padding.left + (innerWidth - width) * align.x;
        // Children hang from the group's top-left corner.
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->SetSizeDelta({width, height});
        const Vector2 pivot = child->GetPivot();
        // The position is that of the pivot, with y negative below the top. Left 10, top 20, size
        // 100 by 40 and a centred pivot give (60, -40).
        child->SetAnchoredPosition({left + pivot.x * width, -(top + (1.0f - pivot.y) * height)});
        top += height + spacing;
    }
}

void VerticalLayoutGroup::Apply() {
    placed_.PlaceUnlessUnchanged(GetTransform(), Settings(), [this] { Arrange(); });
}

// A new field that Arrange reads must be added here too, or changing it alone would not cause a
// new arrangement.
std::array<float, 8> VerticalLayoutGroup::Settings() const {
    return {padding.left,
            padding.right,
            padding.top,
            padding.bottom,
            spacing,
            static_cast<float>(childAlignment),
            static_cast<float>(childControlWidth),
            static_cast<float>(childControlHeight)};
}

}  // namespace Engine
