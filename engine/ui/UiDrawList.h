#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

/// A rectangle in screen pixels, origin bottom-left, y up.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// Pixels of a sprite held in memory (RGBA8, rows bottom-up); the renderer uploads it once per
/// `version` and keeps the texture while the image lives.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 1;
};

/// What the UI asks the renderer to draw this frame, back to front. The UI toolkit clears and
/// fills it before the renderer's OnRender (its module is added first); the renderer draws it
/// over the 3D picture. Text arrives as image quads (the UI rasterises it), so the renderer only
/// knows quads.
struct UiDrawList : RuntimeModule {
    enum class Shape { Rectangle, RoundedRectangle, Circle };
    enum class Fill { Simple, Horizontal, Radial360 };

    /// One rectangle to draw. Its shape, partial fill and clipping follow UiQuadCoverage
    /// (engine/ui/UiQuadCoverage.h); `color` tints the image's pixels (straight alpha, white
    /// glyphs for text) or is the fill colour of a shape without an image.
    struct Quad {
        PixelRect rect;
        Color color;
        Shape shape = Shape::Rectangle;
        float cornerRadius = 0.0f;  // pixels, rounded rectangles only
        Fill fill = Fill::Simple;
        float fillAmount = 1.0f;  // 0..1 for horizontal and radial fills
        bool fillClockwise = true;
        int fillOrigin = 0;  // radial: 0 bottom, 1 right, 2 top, 3 left; horizontal: 0 left, 1 right
        std::shared_ptr<const ImageData> image;  // optional sprite pixels
        PixelRect imageRegion{0, 0, 1, 1};       // normalised region of `image`
        PixelRect clip{0, 0, -1, -1};            // scissor; negative width means none
    };

    std::vector<Quad> items;
    /// False when nothing draws the list (headless runs): the UI then lays out its canvases
    /// but lists no quads.
    bool drawn = true;

    void Clear() { items.clear(); }
    void AddQuad(const Quad& quad) { items.push_back(quad); }
};
}  // namespace Engine
