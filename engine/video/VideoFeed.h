#pragma once
#include <optional>
#include <string>

#include "engine/video/DecodedFrame.h"

namespace Engine {

/// One video being decoded for a player, which polls it once a frame from the main thread. How
/// the pictures are made (a decoder thread, the browser's own video element) is the platform's
/// business; dropping the feed stops it without waiting for it.
class VideoFeed {
  public:
    virtual ~VideoFeed() = default;

    /// True once the first picture is ready.
    virtual bool IsPrepared() const = 0;
    /// The failure, handed out once; nothing while none happened.
    virtual std::optional<std::string> TakeError() = 0;
    /// Moves the latest picture due at `time` seconds of playback into `frame` (dropping older
    /// ones); false when none is due yet.
    virtual bool TakeFrameDueBy(double time, DecodedFrame& frame) = 0;
    /// True once a feed that does not loop has handed out its last picture.
    virtual bool IsFinished() const = 0;
};

}  // namespace Engine
