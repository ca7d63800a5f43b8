#include "platform/desktop/VideoStream.h"

#include <thread>
#include <utility>

#include "platform/desktop/VideoDecoder.h"

namespace Desktop {

VideoStream::VideoStream(VideoSource source, int width, int height, bool loop)
    : shared_(std::make_shared<Shared>()) {
    // Detached: the worker owns its share of the state and the source, and the owner never
    // waits for it (a decoder call in progress may take a moment to notice the stop).
    std::thread([shared = shared_, source = std::move(source), width, height, loop] {
        Run(shared, source, width, height, loop);
    }).detach();
}

VideoStream::~VideoStream() {
    {
        // Set under the lock: a worker that has just found the queue full and is about to
        // wait would otherwise miss the wake-up and wait for ever.
        std::lock_guard lock(shared_->mutex);
        shared_->cancel = true;
    }
    shared_->space.notify_all();
}

bool VideoStream::IsPrepared() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->prepared;
}

bool VideoStream::IsFinished() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->ended && shared_->frames.empty();
}

std::optional<std::string> VideoStream::TakeError() {
    std::lock_guard lock(shared_->mutex);
    return std::exchange(shared_->error, std::nullopt);
}

bool VideoStream::TakeFrameDueBy(double time, DecodedFrame& frame) {
    bool taken = false;
    {
        std::lock_guard lock(shared_->mutex);
        auto& frames = shared_->frames;
        while (!frames.empty() && frames.front().time <= time) {
            std::swap(frame, frames.front());
            frames.pop_front();
            taken = true;
        }
    }
    if (taken) shared_->space.notify_one();
    return taken;
}

void VideoStream::Push(Shared& shared, DecodedFrame&& frame) {
    std::unique_lock lock(shared.mutex);
    shared.space.wait(lock, [&] { return shared.cancel || shared.frames.size() < QueueLength; });
    if (shared.cancel) return;
    shared.frames.push_back(std::move(frame));
    shared.prepared = true;
}

void VideoStream::SetError(Shared& shared, std::string error) {
    std::lock_guard lock(shared.mutex);
    if (!shared.cancel) shared.error = std::move(error);
}

void VideoStream::Run(const std::shared_ptr<Shared>& shared, const VideoSource& source, int width,
                      int height, bool loop) {
    VideoDecoder decoder(width, height);
    if (std::string error = decoder.Open(source, shared->cancel); !error.empty()) {
        SetError(*shared, std::move(error));
        return;
    }
    double loopStart = 0.0;
    double end = 0.0;
    bool decodedAny = false;
    DecodedFrame frame;
    while (!shared->cancel) {
        switch (decoder.NextFrame(frame)) {
            case VideoDecoder::Result::Frame:
                frame.time += loopStart;
                end = frame.time + decoder.FrameDuration();
                decodedAny = true;
                Push(*shared, std::move(frame));
                frame = DecodedFrame();
                break;
            case VideoDecoder::Result::End:
                if (!decodedAny) {
                    SetError(*shared, "the video holds no pictures");
                    return;
                }
                if (!loop) {
                    std::lock_guard lock(shared->mutex);
                    shared->ended = true;
                    return;
                }
                // A source that cannot seek is read again from its start.
                if (!decoder.Rewind()) {
                    if (std::string error = decoder.Open(source, shared->cancel); !error.empty()) {
                        SetError(*shared, std::move(error));
                        return;
                    }
                }
                loopStart = end;
                break;
            case VideoDecoder::Result::Error:
                SetError(*shared, decoder.Error());
                return;
        }
    }
}

}  // namespace Desktop
