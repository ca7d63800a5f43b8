#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/gl/GlEffectPainter.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlInstanceBuffer.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShaderProgram.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPainter.h"

namespace Engine {

class Camera;
class MeshRenderer;
class RenderTexture;

/// Draws the render world with OpenGL 3.3 core or OpenGL ES 3.0 (whichever the current context
/// speaks, through the same calls and shader sources): sun shadow map, sky, lit and unlit meshes
/// (alike surfaces in one instanced draw), particles and trails, then the UI quads, into an
/// off-screen picture that is shown in the window and can be read back. Creating it needs a
/// current GL context; `context` keeps that context (the window) alive until the back end is
/// gone. The programs of effects and UI are compiled when first needed, or one per frame after
/// the first frame, so the first picture comes sooner.
class GlRenderBackend final : public RenderBackend {
  public:
    explicit GlRenderBackend(std::shared_ptr<const void> context,
                             RenderQuality quality = RenderQuality::High());
    ~GlRenderBackend() override;

    /// The current context's GL_RENDERER string ("llvmpipe (LLVM 15.0.6, 256 bits)").
    static std::string CurrentRendererName();

    /// Draws one frame and copies it to the window's framebuffer.
    void Render(const RenderWorld& world, const UiDrawList* ui) override;
    /// The last frame's pixels.
    bool ReadFrame(FramePixels& out) override;

    /// The settings this back end draws with.
    const RenderQuality& GetQuality() const { return quality_; }
    /// The program the last frame drew mesh surfaces with (for checks of its uniforms).
    const GlShaderProgram& GetSurfaceProgram() const { return *surface_; }
    /// Values used for globals nobody set (stylised shadow tints, far fog).
    const ShaderGlobals& GetGlobalFallbacks() const { return fallbacks_; }
    /// What the last frame took: instanced draw calls of surfaces and of shadow casters, and
    /// the casters left out because they lie outside the sun's view.
    struct DrawCounts {
        int surfaceDraws = 0;
        int surfaces = 0;
        int shadowDraws = 0;
        int shadowCasters = 0;
        int culledCasters = 0;
    };
    const DrawCounts& GetDrawCounts() const { return counts_; }

  private:
    struct LightSetup {
        bool shadows = false;
        Matrix4 viewProjection{1.0f};
        Vector3 direction{0.0f, -1.0f, 0.0f};
        Vector3 color{0.0f};
    };
    /// Batch indices of the frame's passes in the instance buffer.
    struct Passes {
        size_t shadowBegin = 0;
        size_t opaqueBegin = 0;
        size_t blendedBegin = 0;
        size_t end = 0;
    };
    /// Draws the 3D scene as `camera` sees it into `target` (already sized); the caller resolves.
    void DrawScene(const RenderWorld& world, const Camera* camera, GlFrameTarget& target);
    /// Draws every camera that has a target texture and copies its picture into that texture.
    void DrawTextureCameras(const RenderWorld& world);
    LightSetup PrepareLight(const RenderWorld& world, const Camera& camera) const;
    void CollectInstances(const RenderWorld& world, const Camera& camera, const LightSetup& light);
    bool OutsideLightView(MeshRenderer& renderer, const LightSetup& light) const;
    void DrawShadows(const LightSetup& light);
    void DrawSky(const RenderWorld& world, const Camera& camera, const Matrix4& viewProjection);
    void BeginSurfaces(const RenderWorld& world, const Matrix4& view, const Matrix4& projection,
                       const LightSetup& light);
    void DrawSurfaceBatches(size_t begin, size_t end);
    void DrawBlendedSurfaces();
    void SortSurfaces(const RenderWorld& world, const Camera& camera);
    void DrawSurfaceBatch(const GlInstanceBuffer::Batch& batch);
    void DrawBatch(const GlInstanceBuffer::Batch& batch);
    void PrepareOneWaitingProgram();
    /// The surface program with or without colour grading, compiled on first use: a software
    /// rasteriser runs every branch of a program, so a frame without grading must not carry
    /// its lookups.
    GlShaderProgram& SurfaceProgram(bool grading);
    bool WantsGrading(const ShaderGlobals& globals) const;

    // What the surface program has bound, so a batch of alike surfaces sets it once.
    struct BatchState {
        bool started = false;
        bool lit = true;
        const ImageData* texture = nullptr;
    };

    std::shared_ptr<const void> context_;
    RenderQuality quality_;
    ShaderGlobals fallbacks_;
    std::array<std::unique_ptr<GlShaderProgram>, 2> surfaceVariants_;
    GlShaderProgram* surface_ = nullptr;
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
    GlInstanceBuffer instances_;
    GLuint emptyVertexArray_ = 0;
    GLuint boundVertexArray_ = 0;
    BatchState batch_;
    Passes passes_;
    DrawCounts counts_;
    // Reused every frame so drawing allocates nothing once the scene has settled.
    std::vector<MeshRenderer*> opaque_;
    std::vector<MeshRenderer*> blended_;
    bool hasFrame_ = false;
};

}  // namespace Engine
