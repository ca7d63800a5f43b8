#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

/// A named picture an image can show: either a region of loaded pixels or a drawn shape with a
/// colour (for atlases that need no files). Shared and never changed once handed out.
struct Sprite {
    std::string name;
    /// Pixels, or nullptr for a drawn shape.
    std::shared_ptr<const ImageData> image;
    /// Normalised region of `image`.
    PixelRect region{0.0f, 0.0f, 1.0f, 1.0f};
    /// Shape drawn when there are no pixels.
    UiDrawList::Shape shape = UiDrawList::Shape::Rectangle;
    /// Corner radius of a drawn rounded rectangle, as a fraction of the shorter side.
    float cornerFraction = 0.25f;
    /// Multiplies the image's colour.
    Color color = Color::White();
    /// Size in pixels of the picture (the region of the pixels, or 100 x 100 for shapes).
    float width = 100.0f;
    float height = 100.0f;
    /// True for the stand-in handed out for an unknown name.
    bool placeholder = false;
};

}  // namespace Engine
