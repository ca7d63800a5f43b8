/*
 * Keeps the registries of active render components and runs the drawing part of each frame.
 * OnRender first advances particles and trails, then lets the back end draw from this world, and
 * last serves a waiting screenshot from the frame just drawn. The back end and the skybox are
 * replaced by defaults when null is given, so the getters can dereference them unchecked.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/ThreadCpuClock.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

RenderWorld::RenderWorld(Runtime& runtime, std::unique_ptr<RenderBackend> backend)
    : runtime_(runtime), skybox_(std::make_shared<SkyboxMaterial>()) {
    SetBackend(std::move(backend));
}

RenderWorld::~RenderWorld() = default;

void RenderWorld::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // A null argument becomes the headless back end, which keeps backend_ non-null for GetBackend
    // and OnRender.
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessRenderBackend>();
    if (auto* ui = runtime_.FindModule<UiDrawList>()) ui->drawn = backend_->DrawsPixels();
}

const Screen& RenderWorld::GetScreen() const {
    return runtime_.GetScreen();
}

double RenderWorld::GetGameTime() const {
    return runtime_.GetTime().GameTime();
}

void RenderWorld::SetSkybox(std::shared_ptr<const SkyboxMaterial> skybox) {
    skybox_ = skybox ? std::move(skybox) : std::make_shared<SkyboxMaterial>();
}

Camera* RenderWorld::GetMainCamera() const {
    Camera* best = nullptr;
    for (Camera* camera : cameras_) {
        if (camera->targetTexture) continue;
        // The comparison is strict, so among equal depths the camera enabled first wins: depths 0,
        // 1, 1 pick the second.
        if (!best || camera->depth > best->depth) best = camera;
    }
    return best;
}

Light* RenderWorld::GetSun() const {
    return lights_.empty() ? nullptr : lights_.front();
}

std::shared_ptr<const Mesh> RenderWorld::GetMesh(const MeshShape& shape) {
    const std::string key = shape.Key();
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;
    std::shared_ptr<const Mesh> mesh = shape.Build();
    // The map keeps its own reference, so a mesh stays alive for the life of the world even when
    // no renderer uses it.
    meshes_.emplace(key, mesh);
    return mesh;
}

void RenderWorld::RequestScreenshot(std::string path) {
    // One request is held at a time: a second one before the next frame replaces the first path,
    // and an empty path counts as no request.
    pendingScreenshot_ = std::move(path);
}

void RenderWorld::OnRender() {
    const Time& time = runtime_.GetTime();
    // Walk copies: a finished burst may disable its own component while we walk the list.
    // The copies keep their capacity, so steady frames allocate nothing.
    simulating_.assign(particleSystems_.begin(), particleSystems_.end());
    for (ParticleSystem* system : simulating_) system->Simulate(time.DeltaTime());
    sampling_.assign(trails_.begin(), trails_.end());
    for (TrailRenderer* trail : sampling_) trail->Sample(time.GameTime());
    // A back end that draws nothing is not timed: two clock reads would cost a headless frame
    // more than its drawing.
    const bool timed = backend_->DrawsPixels();
    const double before = timed ? ThreadCpuSeconds() : 0.0;
    backend_->Render(*this, runtime_.FindModule<UiDrawList>());
    lastBackendCpuSeconds_ = timed ? ThreadCpuSeconds() - before : 0.0;
    WritePendingScreenshot();
}

void RenderWorld::WritePendingScreenshot() {
    if (pendingScreenshot_.empty()) return;
    // The request is cleared before the attempt, so a failure is not retried every frame, and a
    // ScreenshotFinished handler can request another picture without it being wiped here.
    const std::string path = std::exchange(pendingScreenshot_, {});
    FramePixels pixels;
    // The short circuit keeps PngWriter from running when the back end has no pixels to give.
    const bool written = backend_->ReadFrame(pixels) && PngWriter::Write(path, pixels);
    if (written) {
        runtime_.GetLog().Info("screenshot written to {}", path);
    } else {
        runtime_.GetLog().Error("screenshot {} not written: no frame pixels or file not writable",
                                path);
    }
    ScreenshotFinished.Invoke(path, written);
}

}  // namespace Engine
