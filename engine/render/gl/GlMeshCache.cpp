/*
 * Keeps one set of GL buffers per mesh, keyed by the mesh's address and tied to it by a weak
 * pointer, so the cache itself keeps no mesh alive. Get fills an entry on demand; DropExpired
 * erases entries whose mesh is gone, which also ends the life of the references Get returned for
 * them.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <cstddef>

namespace Engine {

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : entries_) Free(entry.buffers);
}

// GL ignores the name 0, so freeing an entry that was never filled does nothing.
void GlMeshCache::Free(Buffers& buffers) {
    glDeleteBuffers(1, &buffers.vertexBuffer);
    glDeleteBuffers(1, &buffers.indexBuffer);
    glDeleteVertexArrays(1, &buffers.vertexArray);
    buffers = {};
}

const GlMeshCache::Buffers& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& entry = entries_[mesh.get()];
    // A new entry has an empty owner, which counts as expired, so first use and a reused address
    // both go on to the upload.
    if (!entry.owner.expired() && entry.owner.lock() == mesh) return entry.buffers;
    Free(entry.buffers);  // a freed mesh used to live at this address
    entry.owner = mesh;
    Buffers& buffers = entry.buffers;
    glGenVertexArrays(1, &buffers.vertexArray);
    glGenBuffers(1, &buffers.vertexBuffer);
    glGenBuffers(1, &buffers.indexBuffer);
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(MeshVertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be bound already; later draws then find
    // their indices by binding the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    buffers.indexCount = static_cast<GLsizei>(mesh->indices.size());
    return buffers;
}

void GlMeshCache::DropExpired() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            Free(it->second.buffers);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
