#pragma once
#include "engine/render/gl/GlApi.h"

#include <optional>

#include "engine/core/Screen.h"
#include "engine/render/gl/GlShaderProgram.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

class GlTextureCache;

/// Draws the UI's quads over the picture: shapes with smooth edges, horizontal and radial
/// fills, sprite and text images, scissor clips. Needs a current GL context.
class GlUiPainter {
  public:
    GlUiPainter();
    ~GlUiPainter();
    GlUiPainter(const GlUiPainter&) = delete;
    GlUiPainter& operator=(const GlUiPainter&) = delete;

    /// Compiles the program now (drawing does it when needed).
    void Prepare();
    bool IsPrepared() const { return program_.has_value(); }
    /// Draws every quad of `list`, back to front, onto a `width` x `height` picture.
    void Draw(const UiDrawList& list, int width, int height, GlTextureCache& textures);

  private:
    static bool IsVisible(const UiDrawList::Quad& quad);
    void DrawQuad(const UiDrawList::Quad& quad, int width, int height, GlTextureCache& textures);

    std::optional<GlShaderProgram> program_;
    GLuint emptyVertexArray_ = 0;
    GLuint sampler_ = 0;  // sprites stop at their edges instead of wrapping
};

}  // namespace Engine
