#include "engine/render/MeshRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void MeshRenderer::SetShape(const MeshShape& shape) {
    mesh = shape;
    built_.reset();
}

std::shared_ptr<const Mesh> MeshRenderer::GetMesh() {
    if (!built_)
        built_ = world_ ? world_->GetMesh(mesh) : std::shared_ptr<const Mesh>(mesh.Build());
    return built_;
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
