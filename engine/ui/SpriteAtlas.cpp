/*
 * Turns atlas entries into shared sprites on first request and keeps the results. GetSprite tries
 * the cache, then the list, and has Build decode the entry's file or describe a drawn shape;
 * failures yield a blank placeholder instead of null. Bind belongs before the first request for a
 * sprite with a file, because the folder is read while building and a cached sprite is not built
 * again.
 */
#include "engine/ui/SpriteAtlas.h"

#include <cstdlib>
#include <filesystem>

// Static, so another part of the program may carry its own copy of the decoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

/// Reads an image file into bottom-up RGBA rows; nullptr when it cannot be read.
std::shared_ptr<ImageData> ReadImageFile(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file holds, which the row size of
    // width * 4 relies on.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) return nullptr;
    auto image = std::make_shared<ImageData>();
    image->width = width;
    image->height = height;
    image->rgba.resize(static_cast<size_t>(width) * height * 4);
    const size_t row = static_cast<size_t>(width) * 4;
    // With a height of 3, y = 0 takes source row 2 and y = 2 takes source row 0.
    for (int y = 0; y < height; ++y) {
        // Files store the top row first; the draw list wants the bottom row first.
        std::copy_n(pixels + (height - 1 - y) * row, row, image->rgba.data() + y * row);
    }
    stbi_image_free(pixels);
    return image;
}

}  // namespace

void SpriteAtlas::Bind(std::string assetsRoot, Log& log) {
    if (IsBound()) return;
    assetsRoot_ = std::move(assetsRoot);
    log_ = &log;
}

std::string SpriteAtlas::AssetsRoot() const {
    // An empty bound folder counts as none given and falls through to the environment.
    if (!assetsRoot_.empty()) return assetsRoot_;
    if (const char* fromEnvironment = std::getenv("LARKSPINDLE_ASSETS")) return fromEnvironment;
    return "assets";
}

bool SpriteAtlas::HasSprite(const std::string& name) const {
    for (const Entry& entry : sprites) {
        if (entry.name == name) return true;
    }
    return false;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    if (auto cached = cache_.find(name); cached != cache_.end()) return cached->second;
    // When two entries share a name, the first one wins.
    for (const Entry& entry : sprites) {
        if (entry.name != name) continue;
        std::shared_ptr<const Sprite> sprite = Build(entry);
        // Placeholders from a failed Build are cached too, so an unreadable file is tried and
        // logged once. A name the list lacks is not cached, so an entry added later is found.
        cache_[name] = sprite;
        return sprite;
    }
    // insert reports true only for a name not seen before, which keeps a request repeated every
    // frame from flooding the log.
    if (reportedMissing_.insert(name).second && log_) {
        log_->Error("Sprite '{}' not found in atlas '{}'", name, GetResourcePath());
    }
    return MakePlaceholder(name);
}

std::shared_ptr<const Sprite> SpriteAtlas::Build(const Entry& entry) const {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = entry.name;
    sprite->shape = entry.shape;
    sprite->color = entry.color;
    // Without a file the image stays null and the default 100 x 100 size stands.
    if (!entry.file.empty()) {
        // An edited atlas must not make the game read files outside its assets.
        if (!Resources::IsInsideAssets(entry.file)) {
            if (log_) {
                log_->Error("Sprite '{}': image '{}' is not inside the assets folder", entry.name,
                            entry.file);
            }
            return MakePlaceholder(entry.name);
        }
        const std::filesystem::path path = std::filesystem::path(AssetsRoot()) / entry.file;
        if (std::shared_ptr<ImageData> image = ReadImageFile(path.string())) {
            // The size is read before the move below empties `image`.
            sprite->width = static_cast<float>(image->width);
            sprite->height = static_cast<float>(image->height);
            sprite->image = std::move(image);
        } else {
            if (log_) log_->Error("Sprite '{}': cannot read image '{}'", entry.name, path.string());
            return MakePlaceholder(entry.name);
        }
    }
    return sprite;
}

std::shared_ptr<const Sprite> SpriteAtlas::MakePlaceholder(const std::string& name) {
    auto image = std::make_shared<ImageData>();
    image->width = 100;
    image->height = 100;
    image->rgba.assign(100 * 100 * 4, 255);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->image = std::move(image);
    sprite->placeholder = true;
    return sprite;
}

}  // namespace Engine
