#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/gl/GlEffectPainter.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShaderProgram.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPainter.h"

namespace Engine {

class Camera;
class MeshRenderer;
class RenderTexture;

/// Draws the render world with OpenGL 3.3 core: sun shadow map, sky, lit and unlit meshes,
/// particles and trails, then the UI quads, into an off-screen picture that is shown in the
/// window and can be read back. Creating it needs a current GL context; `context` keeps that
/// context (the window) alive until the back end is gone.
class GlRenderBackend final : public RenderBackend {
  public:
    explicit GlRenderBackend(std::shared_ptr<const void> context);
    ~GlRenderBackend() override;

    /// Draws one frame and copies it to the window's framebuffer.
    void Render(const RenderWorld& world, const UiDrawList* ui) override;
    /// The last frame's pixels.
    bool ReadFrame(FramePixels& out) override;

    /// The program of mesh surfaces (for checks of the uniforms it received).
    const GlShaderProgram& GetSurfaceProgram() const { return surface_; }
    /// Values used for globals nobody set (stylised shadow tints, far fog).
    const ShaderGlobals& GetGlobalFallbacks() const { return fallbacks_; }

  private:
    struct LightSetup {
        bool shadows = false;
        Matrix4 viewProjection{1.0f};
        Vector3 direction{0.0f, -1.0f, 0.0f};
        Vector3 color{0.0f};
    };
    /// Draws the 3D scene as `camera` sees it into `target` (already sized), resolved.
    void DrawScene(const RenderWorld& world, const Camera* camera, GlFrameTarget& target);
    /// Draws every camera that has a target texture and copies its picture into that texture.
    void DrawTextureCameras(const RenderWorld& world);
    LightSetup PrepareLight(const RenderWorld& world, const Camera& camera) const;
    void DrawShadows(const RenderWorld& world, const LightSetup& light);
    void DrawSky(const RenderWorld& world, const Camera& camera, const Matrix4& viewProjection);
    void DrawSurfaces(const RenderWorld& world, const Camera& camera, const Matrix4& view,
                      const Matrix4& projection, const LightSetup& light);
    void SortSurfaces(const RenderWorld& world, const Camera& camera);
    void DrawSurface(MeshRenderer& renderer);
    void DrawMesh(const std::shared_ptr<const Mesh>& mesh);

    // What the surface program has bound, so a batch of alike surfaces sets it once.
    struct BatchState {
        bool started = false;
        bool lit = true;
        const ImageData* texture = nullptr;
    };

    std::shared_ptr<const void> context_;
    ShaderGlobals fallbacks_;
    GlShaderProgram surface_;
    GlShaderProgram shadow_;
    GlShaderProgram sky_;
    GlTextureCache textures_;
    GlMeshCache meshes_;
    GlShadowMap shadowMap_;
    GlFrameTarget target_;
    // One off-screen picture per texture a camera draws into, kept while the texture is used.
    struct TextureTarget {
        std::weak_ptr<const RenderTexture> texture;
        std::unique_ptr<GlFrameTarget> target;
        bool used = false;
    };
    std::unordered_map<const RenderTexture*, TextureTarget> textureTargets_;
    FramePixels texturePixels_;
    GlUiPainter ui_;
    GlEffectPainter effects_;
    GLuint emptyVertexArray_ = 0;
    GLuint boundVertexArray_ = 0;
    BatchState batch_;
    // Reused every frame so drawing allocates nothing once the scene has settled.
    std::vector<MeshRenderer*> opaque_;
    std::vector<MeshRenderer*> blended_;
    bool hasFrame_ = false;
};

}  // namespace Engine
