/*
 * Supplies a renderer's geometry and its world bounds. The geometry is cached on first request,
 * and the renderer is listed in the render world while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include <limits>

#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void MeshRenderer::SetShape(const MeshShape& shape) {
    mesh = shape;
    // Without this reset, GetMesh would keep returning the geometry of the earlier shape.
    built_.reset();
}

std::shared_ptr<const Mesh> MeshRenderer::GetMesh() {
    // Goes through the render world when there is one, otherwise builds the mesh directly. Writing
    // to the mesh field after this point has no effect until SetShape clears the cache.
    if (!built_)
        built_ = world_ ? world_->GetMesh(mesh) : std::shared_ptr<const Mesh>(mesh.Build());
    return built_;
}

Bounds MeshRenderer::GetWorldBounds() {
    const std::shared_ptr<const Mesh> geometry = GetMesh();
    const Matrix4 toWorld = GetTransform().LocalToWorldMatrix();
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(std::numeric_limits<float>::lowest());
    // The three bits of corner pick minimum or maximum per axis: 5 is binary 101, so maximum x,
    // minimum y, maximum z. All eight are needed because rotation can make any of them the
    // extreme.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local((corner & 1) ? geometry->boundsMax.x : geometry->boundsMin.x,
                            (corner & 2) ? geometry->boundsMax.y : geometry->boundsMin.y,
                            (corner & 4) ? geometry->boundsMax.z : geometry->boundsMin.z);
        const Vector3 world(toWorld * Vector4(local, 1.0f));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return Bounds::FromMinMax(low, high);
}

void MeshRenderer::OnEnable() {
    world_ = GetRuntime().FindModule<RenderWorld>();
    if (world_) world_->Add(*this);
}

void MeshRenderer::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace Engine
