#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/MeshShape.h"

namespace Engine {

class RenderWorld;

/// Draws a mesh with a material at its object's place. The mesh is a stock shape described by
/// designer fields, or one set in code.
class MeshRenderer : public Component {
  public:
    MeshShape mesh;
    Material material;
    bool castShadows = true;
    bool receiveShadows = true;

    static void DescribeFields(auto& fields) {
        fields.Field("mesh", &MeshRenderer::mesh);
        fields.Field("material", &MeshRenderer::material);
        fields.Field("castShadows", &MeshRenderer::castShadows);
        fields.Field("receiveShadows", &MeshRenderer::receiveShadows);
    }

    /// Uses a stock shape (and drops a mesh set in code).
    void SetShape(const MeshShape& shape);
    /// Uses geometry built in code instead of the stock shape.
    void SetMesh(std::shared_ptr<const Mesh> geometry) { built_ = std::move(geometry); }
    /// The geometry to draw, built from the shape on first use.
    std::shared_ptr<const Mesh> GetMesh();
    /// World-space box around the drawn mesh (the stage depth is read from its floor's).
    Bounds GetWorldBounds();

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderWorld* world_ = nullptr;
    std::shared_ptr<const Mesh> built_;
};

}  // namespace Engine
