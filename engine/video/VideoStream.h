#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/video/DecodedFrame.h"

namespace Engine {

/// Decodes one video source on a worker thread of its own, a few pictures ahead of playback,
/// starting over at the end when it loops. The owner (on the main thread) polls it: whether the
/// first picture is ready, the pictures due by a playback time, and a failure. Destroying it
/// stops the worker promptly, also while it waits for the network.
class VideoStream {
  public:
    /// Pictures decoded ahead of the one shown.
    static constexpr size_t QueueLength = 4;

    /// Starts decoding `source` into pictures of `width` x `height`.
    VideoStream(std::string source, int width, int height, bool loop, double timeoutSeconds);
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    /// True once the first picture is decoded.
    bool IsPrepared() const;
    /// The failure, handed out once; nothing while none happened.
    std::optional<std::string> TakeError();
    /// Moves the latest picture due at `time` seconds of playback into `frame` (dropping older
    /// ones); false when none is due yet.
    bool TakeFrameDueBy(double time, DecodedFrame& frame);
    /// True once a non-looping stream has handed out its last picture.
    bool IsFinished() const;

  private:
    void Run(std::string source, int width, int height, bool loop, double timeoutSeconds);
    void Push(DecodedFrame&& frame);
    void SetError(std::string error);

    mutable std::mutex mutex_;
    std::condition_variable space_;
    std::deque<DecodedFrame> frames_;
    std::optional<std::string> error_;
    bool prepared_ = false;
    bool ended_ = false;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

}  // namespace Engine
