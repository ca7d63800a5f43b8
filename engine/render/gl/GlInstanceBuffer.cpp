/*
 * Collects surfaces on the CPU, copies them to one GL buffer, then aims vertex attributes at each
 * batch's share of it. The calls must run in the order Clear, BeginGroup and Add, Upload,
 * BindBatch, because BindBatch only sets offsets into what Upload has sent. Add appends at the end
 * and can grow only the last batch, so a first index and a count are enough to describe a batch.
 */
#include "engine/render/gl/GlInstanceBuffer.h"

#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiDrawList.h"
#include "engine/render/gl/GlShaderSources.h"

namespace Engine {

namespace {

// The divisor of 1 advances the attribute once per instance instead of once per vertex.
void PointAt(GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE,
                          static_cast<GLsizei>(sizeof(GlInstanceBuffer::Instance)),
                          reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, 1);
}

}  // namespace

GlInstanceBuffer::GlInstanceBuffer() {
    glGenBuffers(1, &buffer_);
}

GlInstanceBuffer::~GlInstanceBuffer() {
    glDeleteBuffers(1, &buffer_);
}

void GlInstanceBuffer::Clear() {
    instances_.clear();
    batches_.clear();
    groupStart_ = 0;
}

void GlInstanceBuffer::BeginGroup() {
    groupStart_ = batches_.size();
}

void GlInstanceBuffer::Add(MeshRenderer& renderer) {
    std::shared_ptr<const Mesh> mesh = renderer.GetMesh();
    if (!mesh || mesh->indices.empty()) return;
    const Material& material = renderer.material;
    const Matrix4 model = renderer.GetTransform().LocalToWorldMatrix();
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // halves a normal's x.
    instances_.push_back({model, glm::transpose(glm::inverse(glm::mat3(model))),
                          material.ShadedColor().ToVector(),
                          Vector3(material.textureTiling, renderer.receiveShadows ? 1.0f : 0.0f)});
    const int index = static_cast<int>(instances_.size()) - 1;
    // In an empty buffer, alike surfaces A, A and a different B give batches with first 0, count 2
    // and first 2, count 1.
    if (batches_.size() > groupStart_) {
        Batch& last = batches_.back();
        if (last.mesh == mesh && last.texture == material.texture &&
            last.lit == material.lit) {
            ++last.count;
            return;
        }
    }
    batches_.push_back({std::move(mesh), material.texture, material.lit, index, 1});
}

void GlInstanceBuffer::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const size_t bytes = instances_.size() * sizeof(Instance);
    if (bytes > capacity_) {
        // Doubling leaves room to grow: needing 1200 bytes with 1000 allocated reserves 2400.
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlInstanceBuffer::BindBatch(const Batch& batch) const {
    using namespace GlShaderSources;
    // An instanced draw starts at the attribute pointers, so the batch's first instance is built
    // into each offset.
    const size_t base = static_cast<size_t>(batch.first) * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint column = 0; column < 4; ++column) {
        PointAt(ModelAttribute + column, 4,
                base + offsetof(Instance, model) + column * sizeof(Vector4));
    }
    for (GLuint column = 0; column < 3; ++column) {
        PointAt(NormalMatrixAttribute + column, 3,
                base + offsetof(Instance, normalMatrix) + column * sizeof(Vector3));
    }
    PointAt(ColorAttribute, 4, base + offsetof(Instance, color));
    PointAt(TilingAndShadowsAttribute, 3, base + offsetof(Instance, tilingAndShadows));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace Engine
