#pragma once
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

class RectTransform;

/// Base of everything a canvas draws (images, texts). Its rectangle is its object's rect
/// transform; with `raycastTarget` on, pointers that hit the rectangle stop at it.
class Graphic : public Component {
  public:
    /// Designer colour, alpha included.
    Color color = Color::White();
    /// Whether pointer hits stop at this graphic.
    bool raycastTarget = true;

    /// The object's rect transform, or nullptr when it has a plain transform.
    RectTransform* GetRectTransform() const;
    Color GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    /// Alpha of the designer colour (set clamped to 0..1).
    float GetAlpha() const { return color.a; }
    void SetAlpha(float value) { color.a = std::clamp(value, 0.0f, 1.0f); }

    /// Multiplier a selectable puts over the designer colour (pressed and disabled tints).
    Color GetTint() const { return tint_; }
    void SetTint(const Color& value) { tint_ = value; }
    /// Designer colour times tint times the inherited alpha.
    Color ResolveColor(const GraphicContext& context) const;

    /// True when the screen point lies on this graphic (its rectangle, clipped).
    virtual bool Raycast(const Vector2& screenPoint, const GraphicContext& context) const;
    /// Appends this graphic's quads to the frame's draw list.
    virtual void Draw(UiDrawList& drawList, const GraphicContext& context) = 0;

    static void DescribeFields(auto& fields) {
        fields.Field("color", &Graphic::color);
        fields.Field("raycastTarget", &Graphic::raycastTarget);
    }

  protected:
    /// A quad covering the rectangle with the resolved colour and clipping.
    UiDrawList::Quad BaseQuad(const GraphicContext& context) const;

  private:
    Color tint_ = Color::White();
};

}  // namespace Engine
