#pragma once
#include "engine/render/gl/GlApi.h"

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {

class MeshRenderer;
struct ImageData;

/// The surfaces of one frame as instances: what each brings (model and normal matrices,
/// colour, tiling, whether it receives shadows) in one GL buffer, grouped into batches of
/// consecutive surfaces that share mesh, texture and shading, so that each batch is one
/// instanced draw. Needs a current GL context for its whole life.
class GlInstanceBuffer {
  public:
    /// What one surface brings, as the surface and shadow programs read it.
    struct Instance {
        Matrix4 model;
        glm::mat3 normalMatrix;
        Vector4 color;
        Vector3 tilingAndShadows;  // texture tiling, then 1 when it receives shadows
    };
    /// Consecutive instances drawn with one call.
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const ImageData> texture;
        bool lit = true;
        int first = 0;
        int count = 0;
    };

    GlInstanceBuffer();
    ~GlInstanceBuffer();
    GlInstanceBuffer(const GlInstanceBuffer&) = delete;
    GlInstanceBuffer& operator=(const GlInstanceBuffer&) = delete;

    /// Forgets the last frame's instances (keeping the memory).
    void Clear();
    /// Starts a new group of batches (a pass); its batches never join the previous group's.
    void BeginGroup();
    /// Adds `renderer` at the end, joining the last batch when it draws alike. Renderers
    /// without geometry are left out.
    void Add(MeshRenderer& renderer);
    /// Batches so far; a group runs from the count at its BeginGroup to the count at the next.
    size_t BatchCount() const { return batches_.size(); }
    const Batch& BatchAt(size_t index) const { return batches_[index]; }
    /// Sends every instance to the GPU; call once after the last Add of the frame.
    void Upload();
    /// Points the bound vertex array's instance attributes at `batch`'s instances.
    void BindBatch(const Batch& batch) const;

  private:
    GLuint buffer_ = 0;
    size_t capacity_ = 0;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    size_t groupStart_ = 0;
};

}  // namespace Engine
