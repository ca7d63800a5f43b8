#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class FontLibrary;

/// A caption or counter: UTF-8 text in DejaVu Sans or its bold face, placed in its rectangle by
/// `alignment`, wrapped at the rectangle's width when `wrap` is on. Rendered into pixels only
/// when the text, its face, its size in pixels or its wrapping width changes; the colour tints
/// those pixels.
class Text : public Graphic {
  public:
    std::string text;
    /// Size in canvas units.
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    /// Draws with the bold cut of the font.
    bool bold = false;
    /// A copy of the glyphs drawn first, offset by `shadowOffset` canvas units, in this colour
    /// (times the text's alpha); a zero alpha draws none. Keeps captions readable on any scene.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 shadowOffset{0.0f, -4.0f};
    /// A border round the glyphs, `outlineWidth` canvas units thick, in this colour (times the
    /// text's alpha); a zero alpha or width draws none. The shadow, if any, is the outlined shape.
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// The rendered pixels for the current content (rendering them when it changed), or
    /// nullptr for an empty text or when no UI system is there to render with.
    std::shared_ptr<const ImageData> GetRenderedImage();
    /// The rendered outline for the current content, or nullptr when the text has none.
    std::shared_ptr<const ImageData> GetRenderedOutline();

    bool Raycast(const Vector2& screenPoint, const GraphicContext& context) const override;
    void Draw(UiDrawList& drawList, const GraphicContext& context) override;

    static void DescribeFields(auto& fields) {
        Graphic::DescribeFields(fields);
        fields.Field("text", &Text::text);
        fields.Field("fontSize", &Text::fontSize);
        fields.Field("alignment", &Text::alignment);
        fields.Field("wrap", &Text::wrap);
        fields.Field("bold", &Text::bold);
        fields.Field("shadowColor", &Text::shadowColor);
        fields.Field("shadowOffset", &Text::shadowOffset);
        fields.Field("outlineColor", &Text::outlineColor);
        fields.Field("outlineWidth", &Text::outlineWidth);
    }

  private:
    /// What the pixels depend on besides the text itself (kept apart so that checking it each
    /// frame copies no string).
    struct RenderKey {
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool bold = false;
        int outlinePixels = 0;
        friend bool operator==(const RenderKey&, const RenderKey&) = default;
    };
    RenderKey CurrentKey() const;

    std::shared_ptr<ImageData> image_;
    std::shared_ptr<ImageData> outline_;
    std::string renderedText_;
    RenderKey renderedKey_;
    bool rendered_ = false;
    std::uint64_t nextVersion_ = 1;
};

}  // namespace Engine
