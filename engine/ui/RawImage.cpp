/*
 * Asks BaseQuad for the quad, then sets only its image and region from the texture.
 */
#include "engine/ui/RawImage.h"

namespace Engine {

void RawImage::Draw(UiDrawList& drawList, const GraphicContext& context) {
    if (!texture) return;
    UiDrawList::Quad quad = BaseQuad(context);
    quad.image = texture->GetImage();
    quad.imageRegion = uvRect;
    drawList.AddQuad(quad);
}

}  // namespace Engine
