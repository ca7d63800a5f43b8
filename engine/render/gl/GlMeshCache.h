#pragma once
#include "engine/render/gl/GlApi.h"

#include <memory>
#include <unordered_map>

#include "engine/render/mesh/Mesh.h"

namespace Engine {

/// Vertex arrays for meshes, uploaded on first use and freed when the mesh is gone. Needs a
/// current GL context for its whole life.
class GlMeshCache {
  public:
    /// A mesh on the GPU.
    struct Buffers {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The buffers of `mesh`, uploading it the first time.
    const Buffers& Get(const std::shared_ptr<const Mesh>& mesh);
    /// Frees the buffers of meshes nobody holds any more.
    void DropExpired();

  private:
    struct Entry {
        std::weak_ptr<const Mesh> owner;
        Buffers buffers;
    };
    static void Free(Buffers& buffers);
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace Engine
