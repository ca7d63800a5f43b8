/*
 * Resolves which sprite an image shows and turns it, or the plain shape, into one quad for the
 * draw list. GetSprite looks the atlas entry up on demand and remembers the atlas and name it
 * used; SetSprite writes the same memory. Draw starts from the base quad, applies sprite or shape,
 * then the fill.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine {

std::shared_ptr<const Sprite> Image::GetSprite() const {
    if (atlas && (atlas.get() != resolvedAtlas_ || spriteName != resolvedName_)) {
        if (!atlas->IsBound()) {
            const Resources* resources = GetRuntime().FindModule<Resources>();
            atlas->Bind(resources ? resources->GetRoot().string() : std::string(),
                        GetRuntime().GetLog());
        }
        sprite_ = atlas->GetSprite(spriteName);
        // Remembered even when the lookup gave no sprite, so a name without an entry is not
        // searched for again on each draw.
        resolvedAtlas_ = atlas.get();
        resolvedName_ = spriteName;
    }
    return sprite_;
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    // A sprite set in code wins over the designer's atlas entry until that entry changes.
    resolvedAtlas_ = atlas.get();
    resolvedName_ = spriteName;
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(UiDrawList& drawList, const GraphicContext& context) {
    UiDrawList::Quad quad = BaseQuad(context);
    const float scale = GetTransform().GetLossyScale().x;
    if (const std::shared_ptr<const Sprite> sprite = GetSprite()) {
        quad.color = {quad.color.r * sprite->color.r, quad.color.g * sprite->color.g,
                      quad.color.b * sprite->color.b, quad.color.a * sprite->color.a};
        if (sprite->image) {
            quad.image = sprite->image;
            quad.imageRegion = sprite->region;
        } else {
            quad.shape = sprite->shape;
            // The radius follows the shorter side: a fraction of 0.25 on a 200 by 80 quad gives
            // 20.
            quad.cornerRadius =
                sprite->cornerFraction * std::min(quad.rect.width, quad.rect.height);
        }
    } else {
        quad.shape = shape;
        quad.cornerRadius = cornerRadius * scale;
    }
    if (type == Type::Filled) {
        quad.fill = fillMethod == FillMethod::Horizontal ? UiDrawList::Fill::Horizontal
                                                         : UiDrawList::Fill::Radial360;
        // The field is public and can be set without SetFillAmount, so the range is enforced here
        // too.
        quad.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
        quad.fillOrigin = fillOrigin;
        quad.fillClockwise = fillClockwise;
    }
    drawList.AddQuad(quad);
}

}  // namespace Engine
