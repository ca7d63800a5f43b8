#pragma once
#include <string>

#include "engine/render/RenderBackend.h"

namespace Engine {

/// Saves read-back frames as PNG files.
class PngWriter {
  public:
    /// Writes `pixels` (rows bottom-up) to `path` top row first; false when it cannot.
    static bool Write(const std::string& path, const FramePixels& pixels);
};

}  // namespace Engine
