#pragma once
#include <memory>

#include "engine/video/VideoOpener.h"

namespace Desktop {

/// Decodes videos with the machine's FFmpeg, each on a worker thread of its own; FFmpeg is
/// mapped in by the first video, not at start.
class FfmpegVideoOpener : public Engine::VideoOpener {
  public:
    /// A VideoStream over `source`.
    std::unique_ptr<Engine::VideoFeed> Open(Engine::VideoSource source, int width, int height,
                                            bool loop) override;
};

}  // namespace Desktop
