/*
 * Draws a UI list as one four-vertex strip per quad, with the shape, fill and image worked out in
 * the fragment shader. Draw sets the shared state once, then DrawQuad sets the clip and uniforms
 * of each quad in list order, so later quads cover earlier ones. Depth test and culling are still
 * off when Draw returns.
 */
#include "engine/render/gl/GlUiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlTextureCache.h"

namespace Engine {

GlUiPainter::GlUiPainter() {
    // The core profile refuses to draw without a vertex array, even when no attributes are read.
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenSamplers(1, &sampler_);
    // A bound sampler overrides the texture's own settings, here the GL_REPEAT that GlTextureCache
    // sets.
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GlUiPainter::~GlUiPainter() {
    glDeleteSamplers(1, &sampler_);
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

void GlUiPainter::Prepare() {
    if (!program_) program_.emplace(GlShaderSources::UiVertex, GlShaderSources::UiFragment, "ui");
}

void GlUiPainter::Draw(const UiDrawList& list, int width, int height, GlTextureCache& textures) {
    // A list of see-through quads alone (the game's drag surface) draws nothing.
    if (std::none_of(list.items.begin(), list.items.end(), IsVisible)) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque picture stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Prepare();
    program_->Use();
    program_->Set("uScreenSize", Vector2(width, height));
    program_->Set("uImage", 0);
    glBindVertexArray(emptyVertexArray_);
    glBindSampler(0, sampler_);
    for (const UiDrawList::Quad& quad : list.items) DrawQuad(quad, width, height, textures);
    // Unit 0 goes back to the wrapping each texture asks for.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    // The last quad may have left its clip on, which would also limit later clears.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

bool GlUiPainter::IsVisible(const UiDrawList::Quad& quad) {
    return quad.rect.width > 0.0f && quad.rect.height > 0.0f && quad.color.a > 0.0f;
}

void GlUiPainter::DrawQuad(const UiDrawList::Quad& quad, int width, int height,
                           GlTextureCache& textures) {
    if (!IsVisible(quad)) return;
    // A negative clip width means no clip, so the test left on by an earlier quad must be switched
    // off.
    if (quad.clip.width >= 0.0f) {
        if (quad.clip.height <= 0.0f || quad.clip.width == 0.0f) return;  // clipped away entirely
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(std::floor(quad.clip.x)),
                  static_cast<GLint>(std::floor(quad.clip.y)),
                  static_cast<GLsizei>(std::ceil(quad.clip.width)),
                  static_cast<GLsizei>(std::ceil(quad.clip.height)));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    program_->Set("uRect", Vector4(quad.rect.x, quad.rect.y, quad.rect.width, quad.rect.height));
    program_->Set("uColor", quad.color.ToVector());
    // The enum values of shape and fill must match the numbers UiFragment tests.
    program_->Set("uShape", static_cast<int>(quad.shape));
    program_->Set("uCornerRadius", quad.cornerRadius);
    program_->Set("uFill", static_cast<int>(quad.fill));
    program_->Set("uFillAmount", quad.fillAmount);
    program_->Set("uFillClockwise", quad.fillClockwise ? 1 : 0);
    program_->Set("uFillOrigin", quad.fillOrigin);
    program_->Set("uHasImage", quad.image ? 1 : 0);
    program_->Set("uImageRegion", Vector4(quad.imageRegion.x, quad.imageRegion.y,
                                         quad.imageRegion.width, quad.imageRegion.height));
    glActiveTexture(GL_TEXTURE0);
    // Get returns the white texel for a missing or unusable image, so an unusable one leaves the
    // quad in its plain colour.
    glBindTexture(GL_TEXTURE_2D, textures.Get(quad.image));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace Engine
