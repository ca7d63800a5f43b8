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
    /// Drawn in DejaVu Sans Bold (titles, buttons, counters).
    bool bold = false;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// The rendered pixels for the current content (rendering them when it changed), or
    /// nullptr for an empty text or when no UI system is there to render with.
    std::shared_ptr<const ImageData> GetRenderedImage();

    bool Raycast(const Vector2& screenPoint, const GraphicContext& context) const override;
    void Draw(UiDrawList& drawList, const GraphicContext& context) override;

    static void DescribeFields(auto& fields) {
        Graphic::DescribeFields(fields);
        fields.Field("text", &Text::text);
        fields.Field("fontSize", &Text::fontSize);
        fields.Field("alignment", &Text::alignment);
        fields.Field("wrap", &Text::wrap);
        fields.Field("bold", &Text::bold);
    }

  private:
    /// What the pixels depend on besides the text itself (kept apart so that checking it each
    /// frame copies no string).
    struct RenderKey {
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool bold = false;
        friend bool operator==(const RenderKey&, const RenderKey&) = default;
    };
    RenderKey CurrentKey() const;

    std::shared_ptr<ImageData> image_;
    std::string renderedText_;
    RenderKey renderedKey_;
    bool rendered_ = false;
    std::uint64_t nextVersion_ = 1;
};

}  // namespace Engine
