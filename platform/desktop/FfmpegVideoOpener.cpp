/*
 * Hands each request to a new VideoStream, which receives the moved source; the opener itself
 * keeps nothing between videos.
 */
#include "platform/desktop/FfmpegVideoOpener.h"

#include "platform/desktop/VideoStream.h"

namespace Desktop {

std::unique_ptr<Engine::VideoFeed> FfmpegVideoOpener::Open(Engine::VideoSource source, int width,
                                                           int height, bool loop) {
    return std::make_unique<VideoStream>(std::move(source), width, height, loop);
}

}  // namespace Desktop
