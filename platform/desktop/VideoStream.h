#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/video/DecodedFrame.h"
#include "engine/video/VideoFeed.h"
#include "engine/video/VideoSource.h"

namespace Desktop {

using Engine::DecodedFrame;
using Engine::VideoSource;

/// Decodes one video source on a worker thread of its own, a few pictures ahead of playback,
/// starting over at the end when it loops. The owner (on the main thread) polls it: whether the
/// first picture is ready, the pictures due by a playback time, and a failure. Destroying it
/// never waits: the worker is told to stop and finishes on its own, holding what it still
/// needs, so a banner can change inside a frame.
class VideoStream : public Engine::VideoFeed {
  public:
    /// Pictures decoded ahead of the one shown.
    static constexpr size_t QueueLength = 4;

    /// Starts decoding `source` into pictures of `width` x `height`.
    VideoStream(VideoSource source, int width, int height, bool loop);
    ~VideoStream() override;
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    /// True once the first picture is decoded.
    bool IsPrepared() const override;
    /// The failure, handed out once; nothing while none happened.
    std::optional<std::string> TakeError() override;
    /// Moves the latest picture due at `time` seconds of playback into `frame` (dropping older
    /// ones); false when none is due yet.
    bool TakeFrameDueBy(double time, DecodedFrame& frame) override;
    /// True once a non-looping stream has handed out its last picture.
    bool IsFinished() const override;

  private:
    /// What the stream and its worker share; the worker keeps it alive until it ends.
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable space;
        std::deque<DecodedFrame> frames;
        std::optional<std::string> error;
        bool prepared = false;
        bool ended = false;
        std::atomic<bool> cancel{false};
    };

    static void Run(const std::shared_ptr<Shared>& shared, const VideoSource& source, int width,
                    int height, bool loop);
    static void Push(Shared& shared, DecodedFrame&& frame);
    static void SetError(Shared& shared, std::string error);

    std::shared_ptr<Shared> shared_;
};

}  // namespace Desktop
