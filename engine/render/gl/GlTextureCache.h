#pragma once
#include "engine/render/gl/GlApi.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/UiDrawList.h"

namespace Engine {

/// GL textures for images held in memory, uploaded once per image version. Entries are
/// dropped when the renderer asks (images gone or unused for a while). Needs a current GL
/// context for its whole life.
class GlTextureCache {
  public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// The texture of `image`, uploading it when new or changed; a white texel for nullptr.
    GLuint Get(const std::shared_ptr<const ImageData>& image);
    /// Deletes the textures not asked for since the previous call.
    void DropUnused();

  private:
    struct Entry {
        GLuint texture = 0;
        std::uint64_t version = 0;
        // Tells a new image from a freed one that lived at the same address.
        std::weak_ptr<const ImageData> owner;
        bool used = false;
    };
    GLuint white_ = 0;
    std::unordered_map<const ImageData*, Entry> entries_;
};

}  // namespace Engine
