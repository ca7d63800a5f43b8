#include "engine/video/VideoPlayer.h"

#include "engine/core/Runtime.h"
#include "engine/net/WebAddress.h"
#include "engine/net/WebClient.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoStream.h"

namespace Engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    Stop();
    if (!targetTexture) {
        Fail("the video player has no target texture");
        return;
    }
    if (!VideoDecoder::IsAllowedSource(url)) {
        Fail("refused video source \"" + url + "\": only http and https addresses and local files");
        return;
    }
    if (!IsReachableInThisRun(url)) {
        Fail("video source " + url + " not opened: this run makes no outside requests");
        return;
    }
    stream_ = std::make_unique<VideoStream>(url, targetTexture->Width(), targetTexture->Height(),
                                            isLooping, NetworkTimeoutSeconds);
}

void VideoPlayer::Play() {
    if (!stream_) Prepare();
    if (!stream_) return;
    if (!prepared_) {
        playWhenPrepared_ = true;
        return;
    }
    playing_ = true;
    clock_ = 0.0;
    framesShown_ = 0;
    ShowDueFrame();
}

void VideoPlayer::Stop() {
    stream_.reset();
    prepared_ = false;
    playing_ = false;
    playWhenPrepared_ = false;
    clock_ = 0.0;
}

void VideoPlayer::OnDestroy() {
    Stop();
}

bool VideoPlayer::IsReachableInThisRun(const std::string& source) const {
    // The decoder opens web sources itself, so it keeps the web client's rule for this run:
    // unattended runs ask nothing but this machine.
    if (!WebAddress::IsAllowed(source) || WebAddress::IsLoopback(source)) return true;
    const WebClient* web = GetRuntime().FindModule<WebClient>();
    return !web || web->AreOutsideRequestsAllowed();
}

void VideoPlayer::Fail(const std::string& reason) {
    Stop();
    errorReceived.Invoke(*this, reason);
}

void VideoPlayer::Update() {
    if (!stream_) return;
    if (std::optional<std::string> error = stream_->TakeError()) {
        Fail(*error);
        return;
    }
    if (!prepared_ && stream_->IsPrepared()) {
        prepared_ = true;
        const bool play = std::exchange(playWhenPrepared_, false);
        prepareCompleted.Invoke(*this);
        // A listener may have stopped, replaced or started the source.
        if (!stream_ || playing_) return;
        if (play) Play();
        return;
    }
    if (!playing_) return;
    clock_ += GetRuntime().GetTime().UnscaledDeltaTime();
    ShowDueFrame();
    if (stream_->IsFinished()) playing_ = false;
}

void VideoPlayer::ShowDueFrame() {
    if (!stream_->TakeFrameDueBy(clock_, frame_)) return;
    // After a long stall (a hidden window, a slow network) playback goes on from the picture
    // shown instead of racing through the ones it missed.
    if (clock_ - frame_.time > 1.0) clock_ = frame_.time;
    if (targetTexture) targetTexture->Upload(frame_.rgba);
    ++framesShown_;
}

}  // namespace Engine
