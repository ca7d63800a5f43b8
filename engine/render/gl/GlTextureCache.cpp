/*
 * Maps images in memory to GL textures, keyed by address. Get uploads when the image or its
 * version differs from what the entry holds and marks the entry used; DropUnused sweeps unmarked
 * entries and clears the marks.
 */
#include "engine/render/gl/GlTextureCache.h"

namespace Engine {

namespace {

// Leaves `texture` bound on the active unit. There are no mipmaps, so the minifying filter must be
// one that needs none.
void Upload(GLuint texture, int width, int height, const std::uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

GlTextureCache::GlTextureCache() {
    glGenTextures(1, &white_);
    const std::uint8_t texel[4] = {255, 255, 255, 255};
    Upload(white_, 1, 1, texel);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [image, entry] : entries_) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const std::shared_ptr<const ImageData>& image) {
    // A 64 x 32 image needs 8192 bytes; a shorter buffer would be read past its end.
    const bool usable = image && image->width > 0 && image->height > 0 &&
                        image->rgba.size() >= static_cast<size_t>(image->width) * image->height * 4;
    if (!usable) return white_;
    Entry& entry = entries_[image.get()];
    entry.used = true;
    if (entry.texture == 0) glGenTextures(1, &entry.texture);
    // A fresh entry has no owner, so even an image at version 0 is uploaded.
    const bool sameImage = !entry.owner.expired() && entry.owner.lock() == image;
    if (!sameImage || entry.version != image->version) {
        entry.owner = image;
        Upload(entry.texture, image->width, image->height, image->rgba.data());
        entry.version = image->version;
    }
    return entry.texture;
}

void GlTextureCache::DropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            // A texture survives the first sweep after its last use and goes at the second.
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace Engine
