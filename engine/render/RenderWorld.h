#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/core/Screen.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/SkyboxMaterial.h"
#include "engine/render/mesh/MeshShape.h"

namespace Engine {

class Runtime;
class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;

/// Everything that is drawn: the enabled cameras, lights, mesh renderers, particle systems and
/// trails (they add themselves while active and enabled), the sky, the ambient light and the
/// global shader values. Always present, also headless, so the game's lighting code and effects
/// run the same everywhere; only the back end decides whether pixels are made.
class RenderWorld : public RuntimeModule {
  public:
    /// A world drawn by `backend` (headless when null). `runtime` outlives the module.
    explicit RenderWorld(Runtime& runtime, std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderWorld() override;

    /// Replaces the back end (the window installs the GL one).
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& GetBackend() const { return *backend_; }

    /// Size of the picture to draw, in pixels.
    const Screen& GetScreen() const;
    /// Game time now, for effects that fade by age.
    double GetGameTime() const;

    ShaderGlobals& GetShaderGlobals() { return globals_; }
    const ShaderGlobals& GetShaderGlobals() const { return globals_; }

    /// The sky material; nullptr falls back to the default gradient.
    void SetSkybox(std::shared_ptr<const SkyboxMaterial> skybox);
    const SkyboxMaterial& GetSkybox() const { return *skybox_; }
    /// Light that reaches every surface regardless of the sun.
    void SetAmbientLight(const Color& color) { ambient_ = color; }
    Color GetAmbientLight() const { return ambient_; }

    /// The camera that draws the frame: the enabled one without a target texture with the
    /// highest depth, or nullptr.
    Camera* GetMainCamera() const;
    /// The enabled cameras, in the order they were enabled.
    const std::vector<Camera*>& GetCameras() const { return cameras_; }
    /// The first enabled directional light, or nullptr.
    Light* GetSun() const;
    const std::vector<MeshRenderer*>& GetMeshRenderers() const { return meshRenderers_; }
    const std::vector<ParticleSystem*>& GetParticleSystems() const { return particleSystems_; }
    const std::vector<TrailRenderer*>& GetTrails() const { return trails_; }

    /// A shared mesh for a stock shape; equal shapes share one mesh.
    std::shared_ptr<const Mesh> GetMesh(const MeshShape& shape);

    /// Writes a PNG of the frame drawn next to `path`; the result is reported by
    /// ScreenshotFinished (false when the back end has no pixels or the file cannot be written).
    void RequestScreenshot(std::string path);
    /// Raised after a requested screenshot was attempted: the path and whether it was written.
    Event<const std::string&, bool> ScreenshotFinished;

    // Membership, called by the components as they are enabled and disabled.
    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras_, &camera); }
    void Add(Light& light) { lights_.push_back(&light); }
    void Remove(Light& light) { std::erase(lights_, &light); }
    void Add(MeshRenderer& renderer) { meshRenderers_.push_back(&renderer); }
    void Remove(MeshRenderer& renderer) { std::erase(meshRenderers_, &renderer); }
    void Add(ParticleSystem& system) { particleSystems_.push_back(&system); }
    void Remove(ParticleSystem& system) { std::erase(particleSystems_, &system); }
    void Add(TrailRenderer& trail) { trails_.push_back(&trail); }
    void Remove(TrailRenderer& trail) { std::erase(trails_, &trail); }

    /// Advances particles and trails by the frame's game time, then draws.
    void OnRender() override;
    /// CPU seconds this thread spent in the back end's drawing during the last frame (the GL
    /// driver's share of a frame, for frame statistics).
    double LastBackendCpuSeconds() const { return lastBackendCpuSeconds_; }

  private:
    void WritePendingScreenshot();

    Runtime& runtime_;
    std::unique_ptr<RenderBackend> backend_;
    ShaderGlobals globals_;
    std::shared_ptr<const SkyboxMaterial> skybox_;
    Color ambient_{0.45f, 0.48f, 0.55f, 1.0f};
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<TrailRenderer*> trails_;
    std::vector<ParticleSystem*> simulating_;
    std::vector<TrailRenderer*> sampling_;
    std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes_;
    std::string pendingScreenshot_;
    double lastBackendCpuSeconds_ = 0.0;
};

}  // namespace Engine
