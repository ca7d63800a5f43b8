#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// One corner of a triangle.
struct MeshVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
};

/// Triangle geometry in object space, built in code. Triangles wind so that the outward normal
/// is cross(b - a, c - a). Immutable once built; shared by every renderer that shows it.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    Vector3 boundsMin{0.0f};
    Vector3 boundsMax{0.0f};

    /// Recomputes the bounding box from the vertices.
    void UpdateBounds();
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace Engine
