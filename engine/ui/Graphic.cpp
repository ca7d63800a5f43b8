/*
 * Gives canvas elements their shared parts: the object's rectangle, the blended colour, the
 * pointer test and a starting quad. BaseQuad takes its area from the rect transform and its colour
 * from ResolveColor, and a subclass's Draw refines the result.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const {
    return RectTransform::Of(&GetTransform());
}

Color Graphic::ResolveColor(const GraphicContext& context) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b,
            color.a * tint_.a * context.alpha};
}

bool Graphic::Raycast(const Vector2& screenPoint, const GraphicContext& context) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return false;
    if (context.clip && !context.clip->Contains(screenPoint)) return false;
    return rect->ContainsScreenPoint(screenPoint);
}

UiDrawList::Quad Graphic::BaseQuad(const GraphicContext& context) const {
    UiDrawList::Quad quad;
    // Without a rect transform the quad keeps its default rectangle, while colour and clip are
    // still filled in.
    if (const RectTransform* rect = GetRectTransform()) {
        const Rect area = rect->GetWorldRect();
        quad.rect = {area.x, area.y, area.width, area.height};
    }
    quad.color = ResolveColor(context);
    if (context.clip)
        quad.clip = {context.clip->x, context.clip->y, context.clip->width, context.clip->height};
    return quad;
}

}  // namespace Engine
