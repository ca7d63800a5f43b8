#pragma once
#include <filesystem>
#include <memory>

#include "engine/ui/UiDrawList.h"

namespace Engine {

class Log;

/// Reads a PNG (or another format stb_image knows) into RGBA8 pixels, rows bottom-up as the
/// renderer expects. Returns nullptr, with a log line, when the file cannot be read.
std::shared_ptr<ImageData> LoadImageFile(const std::filesystem::path& file, Log& log);

}  // namespace Engine
