#pragma once
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows a texture made in code (a video's render texture) over its whole rectangle, tinted
/// by its colour; nothing is drawn while it has no texture.
class RawImage : public Graphic {
  public:
    std::shared_ptr<RenderTexture> texture;
    /// The part of the texture shown, normalised.
    PixelRect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Draw(UiDrawList& drawList, const GraphicContext& context) override;

    static void DescribeFields(auto& fields) { Graphic::DescribeFields(fields); }
};

}  // namespace Engine
