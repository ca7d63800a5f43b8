/*
 * Decodes a video on a worker thread and hands its pictures to the owner through a short queue.
 * Run opens the source and feeds each picture to Push, which blocks while the queue is full, so
 * the decoder stays only a few pictures ahead. The owner polls from its own thread. One mutex
 * guards the queue, the error and the two progress flags, while the cancel flag is atomic because
 * the worker also reads it without the lock.
 */
#include "engine/video/VideoStream.h"

#include <utility>

#include "engine/video/VideoDecoder.h"

namespace Engine {

VideoStream::VideoStream(std::string source, int width, int height, bool loop,
                         double timeoutSeconds) {
    worker_ = std::thread([this, source = std::move(source), width, height, loop, timeoutSeconds] {
        Run(source, width, height, loop, timeoutSeconds);
    });
}

VideoStream::~VideoStream() {
    {
        // Set under the lock: a worker that has just found the queue full and is about to
        // wait would otherwise miss the wake-up, and the join would wait for ever.
        std::lock_guard lock(mutex_);
        cancel_ = true;
    }
    space_.notify_all();
    worker_.join();
}

bool VideoStream::IsPrepared() const {
    std::lock_guard lock(mutex_);
    return prepared_;
}

bool VideoStream::IsFinished() const {
    std::lock_guard lock(mutex_);
    // The worker sets ended_ while its last pictures may still be queued, so the queue must be
    // empty as well.
    return ended_ && frames_.empty();
}

std::optional<std::string> VideoStream::TakeError() {
    std::lock_guard lock(mutex_);
    return std::exchange(error_, std::nullopt);
}

// Skips to the newest due picture: with 0.00, 0.04 and 0.08 queued and a time of 0.05, `frame`
// ends up holding 0.04 and 0.08 stays queued.
bool VideoStream::TakeFrameDueBy(double time, DecodedFrame& frame) {
    bool taken = false;
    {
        std::lock_guard lock(mutex_);
        while (!frames_.empty() && frames_.front().time <= time) {
            std::swap(frame, frames_.front());
            frames_.pop_front();
            taken = true;
        }
    }
    if (taken) space_.notify_one();
    return taken;
}

void VideoStream::Push(DecodedFrame&& frame) {
    std::unique_lock lock(mutex_);
    space_.wait(lock, [this] { return cancel_ || frames_.size() < QueueLength; });
    if (cancel_) return;
    frames_.push_back(std::move(frame));
    prepared_ = true;
}

void VideoStream::SetError(std::string error) {
    std::lock_guard lock(mutex_);
    error_ = std::move(error);
}

void VideoStream::Run(std::string source, int width, int height, bool loop, double timeoutSeconds) {
    VideoDecoder decoder(width, height);
    if (std::string error = decoder.Open(source, cancel_, timeoutSeconds); !error.empty()) {
        // Cancelling can itself make Open fail, and that is no error to report.
        if (!cancel_) SetError(std::move(error));
        return;
    }
    double loopStart = 0.0;
    double end = 0.0;
    bool decodedAny = false;
    DecodedFrame frame;
    while (!cancel_) {
        switch (decoder.NextFrame(frame)) {
            case VideoDecoder::Result::Frame:
                frame.time += loopStart;
                // Times keep rising across loops: if the last picture is at 0.08 and lasts 0.04,
                // `end` is 0.12 and the next pass starts there.
                end = frame.time + decoder.FrameDuration();
                decodedAny = true;
                Push(std::move(frame));
                // Push may have moved the contents away, so the next decode starts from a fresh
                // value.
                frame = DecodedFrame();
                break;
            case VideoDecoder::Result::End:
                if (!decodedAny) {
                    SetError("the video holds no pictures");
                    return;
                }
                if (!loop) {
                    std::lock_guard lock(mutex_);
                    ended_ = true;
                    return;
                }
                // A source that cannot seek (a plain download) is read again from its start.
                if (!decoder.Rewind()) {
                    if (std::string error = decoder.Open(source, cancel_, timeoutSeconds);
                        !error.empty()) {
                        if (!cancel_) SetError(std::move(error));
                        return;
                    }
                }
                loopStart = end;
                break;
            case VideoDecoder::Result::Error:
                if (!cancel_) SetError(decoder.Error());
                return;
        }
    }
}

}  // namespace Engine
