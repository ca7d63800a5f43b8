#pragma once
#include "engine/render/gl/GlApi.h"

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/gl/GlShaderProgram.h"

namespace Engine {

class RenderWorld;
class Camera;

/// Draws particles as camera-facing soft discs and trails as camera-facing ribbons, blended
/// over the opaque scene. Geometry is rebuilt every frame. Needs a current GL context.
class GlEffectPainter {
  public:
    GlEffectPainter();
    ~GlEffectPainter();
    GlEffectPainter(const GlEffectPainter&) = delete;
    GlEffectPainter& operator=(const GlEffectPainter&) = delete;

    /// Compiles the program now (drawing does it when needed).
    void Prepare();
    bool IsPrepared() const { return program_.has_value(); }
    /// Draws every particle system and trail of `world` as seen by `camera`.
    void Draw(const RenderWorld& world, const Camera& camera, const Matrix4& view,
              const Matrix4& projection);

  private:
    struct Vertex {
        Vector3 position;
        Vector4 color;
        Vector2 uv;
    };
    void BuildParticles(const RenderWorld& world, const Camera& camera);
    void BuildTrails(const RenderWorld& world, const Camera& camera);
    void Submit(const std::vector<Vertex>& vertices, bool disc);

    std::optional<GlShaderProgram> program_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    std::vector<Vertex> particles_;
    std::vector<Vertex> ribbons_;
    std::vector<Vertex> strip_;  // one trail's edge points, reused trail after trail
};

}  // namespace Engine
