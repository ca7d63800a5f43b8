/*
 * Decodes an image file through stb_image and copies the result into memory owned by the returned
 * image.
 */
#include "engine/render/ImageFile.h"

#include <cstring>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/log/Log.h"

namespace Engine {

std::shared_ptr<ImageData> LoadImageFile(const std::filesystem::path& file, Log& log) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The flip setting is per thread and stays on for later stb_image loads on this thread.
    stbi_set_flip_vertically_on_load_thread(1);
    // The final 4 forces RGBA output; channels receives the file's own count, which goes unused.
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        log.Error("cannot read image {}: {}", file.string(), stbi_failure_reason());
        return nullptr;
    }
    auto image = std::make_shared<ImageData>();
    image->width = width;
    image->height = height;
    image->rgba.resize(static_cast<size_t>(width) * height * 4);
    std::memcpy(image->rgba.data(), pixels, image->rgba.size());
    stbi_image_free(pixels);
    return image;
}

}  // namespace Engine
