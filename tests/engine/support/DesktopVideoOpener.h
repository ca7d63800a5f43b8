#pragma once
#include <memory>

#include "engine/video/VideoOpener.h"
#include "platform/desktop/FfmpegVideoOpener.h"

namespace EngineTests {

/// The desktop's FFmpeg decoding, as the launcher hands it to the runtime.
inline std::unique_ptr<Engine::VideoOpener> MakeVideoOpener() {
    return std::make_unique<Desktop::FfmpegVideoOpener>();
}

}  // namespace EngineTests
