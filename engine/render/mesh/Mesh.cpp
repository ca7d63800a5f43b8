/*
 * Fits a mesh's axis-aligned box to its vertex positions; changed vertices need another call.
 */
#include "engine/render/mesh/Mesh.h"

namespace Engine {

void Mesh::UpdateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vector3(0.0f);
        return;
    }
    // Starting from a vertex rather than zero keeps the origin out of boxes that lie away from it.
    boundsMin = boundsMax = vertices.front().position;
    for (const MeshVertex& vertex : vertices) {
        boundsMin = glm::min(boundsMin, vertex.position);
        boundsMax = glm::max(boundsMax, vertex.position);
    }
}

}  // namespace Engine
