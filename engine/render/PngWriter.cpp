#include "engine/render/PngWriter.h"

// Private to this file so other users of stb in the program cannot clash with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Engine {

bool PngWriter::Write(const std::string& path, const FramePixels& pixels) {
    const size_t rowBytes = static_cast<size_t>(pixels.width) * 4;
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != rowBytes * static_cast<size_t>(pixels.height)) {
        return false;
    }
    // GL rows run bottom-up, PNG rows top-down: start at the last row and step backwards.
    const std::uint8_t* lastRow = pixels.rgba.data() + rowBytes * (pixels.height - 1);
    return stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, lastRow,
                          -static_cast<int>(rowBytes)) != 0;
}

}  // namespace Engine
