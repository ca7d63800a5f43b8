#pragma once
#include <memory>

#include "engine/core/RuntimeModule.h"
#include "engine/video/VideoFeed.h"
#include "engine/video/VideoSource.h"

namespace Engine {

/// Starts the platform's decoding of videos; the runtime holds one, made by the platform, for
/// every video player of the run.
class VideoOpener : public RuntimeModule {
  public:
    /// Starts decoding `source` into pictures of `width` x `height`, from the start again at
    /// the end when `loop`; a failure comes out of the feed's TakeError.
    virtual std::unique_ptr<VideoFeed> Open(VideoSource source, int width, int height,
                                            bool loop) = 0;
};

}  // namespace Engine
