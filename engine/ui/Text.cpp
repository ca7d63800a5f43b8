/*
 * Renders a string into a cached glyph picture, with an optional outline picture, and places both
 * as quads. Draw goes through GetRenderedImage, which compares the text and CurrentKey with the
 * last render and asks the font library again only on a difference. Position and shadow are worked
 * out in each Draw, so changing them alone renders nothing.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

Text::RenderKey Text::CurrentKey() const {
    const float scale = GetTransform().GetLossyScale().y;
    RenderKey key;
    // Whole pixels let tiny scale changes share a key: size 36 gives 18 at a scale of 0.5 and
    // still 18 at 0.51.
    key.pixelSize = static_cast<int>(std::lround(fontSize * scale));
    key.alignment = alignment;
    key.bold = bold;
    // A visible outline gets at least one pixel, since 0 means none: width 1 at a scale of 0.3
    // would otherwise round away.
    key.outlinePixels = outlineColor.a > 0.0f && outlineWidth > 0.0f
                            ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale)))
                            : 0;
    if (wrap) {
        if (const RectTransform* rect = GetRectTransform()) {
            // At least 1, so that a very narrow rectangle is not mistaken for wrapping switched
            // off, which leaves 0.
            key.wrapWidth = std::max(1, static_cast<int>(std::floor(rect->GetWorldRect().width)));
        }
    }
    return key;
}

std::shared_ptr<const ImageData> Text::GetRenderedImage() {
    const RenderKey key = CurrentKey();
    // The flag is tested rather than image_, so a null result is remembered as well and not
    // rendered again each frame.
    if (rendered_ && key == renderedKey_ && text == renderedText_) return image_;
    UiSystem* ui = GetRuntime().FindModule<UiSystem>();
    if (!ui) return nullptr;
    const Vector2 align = AnchorFraction(key.alignment);
    // The fractions are 0, 0.5 or 1, so these limits separate them without comparing floats for
    // equality.
    const auto lineAlign = align.x < 0.25f   ? FontLibrary::LineAlign::Left
                           : align.x > 0.75f ? FontLibrary::LineAlign::Right
                                             : FontLibrary::LineAlign::Center;
    image_ = ui->GetFonts().Render(text, key.pixelSize, key.wrapWidth, lineAlign, key.bold);
    outline_ = key.outlinePixels > 0 ? ui->GetFonts().Render(text, key.pixelSize, key.wrapWidth,
                                                             lineAlign, key.bold, key.outlinePixels)
                                     : nullptr;
    // Each new picture gets a new version so the renderer uploads it again.
    if (image_) image_->version = nextVersion_++;
    // Both pictures draw on one counter: glyphs 1 and outline 2, then 3 and 4 after a change.
    if (outline_) outline_->version = nextVersion_++;
    renderedKey_ = key;
    renderedText_ = text;
    rendered_ = true;
    return image_;
}

std::shared_ptr<const ImageData> Text::GetRenderedOutline() {
    // Called for its effect on outline_, which is renewed together with the glyphs.
    GetRenderedImage();
    return outline_;
}

bool Text::Raycast(const Vector2& screenPoint, const GraphicContext& context) const {
    return !text.empty() && Graphic::Raycast(screenPoint, context);
}

void Text::Draw(UiDrawList& drawList, const GraphicContext& context) {
    const std::shared_ptr<const ImageData> image = GetRenderedImage();
    const RectTransform* rect = GetRectTransform();
    if (!image || !rect) return;
    UiDrawList::Quad quad = BaseQuad(context);
    const Rect area = rect->GetWorldRect();
    // The fraction shares out the free space: a picture 40 high in a rectangle 100 high sits 0, 30
    // or 60 above the bottom for the lower, middle and upper anchors.
    const Vector2 align = AnchorFraction(alignment);
    const float width = static_cast<float>(image->width);
    const float height = static_cast<float>(image->height);
    // Whole pixels keep the glyphs sharp.
    quad.rect.x = std::round(area.x + (area.width - width) * align.x);
    quad.rect.y = std::round(area.y + (area.height - height) * align.y);
    quad.rect.width = width;
    quad.rect.height = height;
    quad.image = image;
    // The outline picture is larger by its width on every side, around the same glyphs.
    UiDrawList::Quad border = quad;
    if (outline_) {
        const float grow = static_cast<float>(outline_->width - image->width) / 2.0f;
        border.rect = {quad.rect.x - grow, quad.rect.y - grow,
                       static_cast<float>(outline_->width), static_cast<float>(outline_->height)};
        border.image = outline_;
        border.color = outlineColor;
        border.color.a *= quad.color.a;
    }
    // The list is drawn back to front, so the shadow goes in first, then the border, then the
    // glyphs.
    if (shadowColor.a > 0.0f) {
        UiDrawList::Quad shadow = outline_ ? border : quad;
        const float scale = GetTransform().GetLossyScale().y;
        shadow.rect.x += std::round(shadowOffset.x * scale);
        shadow.rect.y += std::round(shadowOffset.y * scale);
        shadow.color = shadowColor;
        shadow.color.a *= quad.color.a;
        drawList.AddQuad(shadow);
    }
    if (outline_) drawList.AddQuad(border);
    drawList.AddQuad(quad);
}

}  // namespace Engine
