/*
 * Drives one video from address to texture as a small state machine. Prepare checks the source,
 * then either downloads it whole into memory or hands the local path to the platform's opener;
 * both ways end in a feed held in `stream_`. Update polls that feed once a frame for errors,
 * readiness and due pictures, and uploads them against a clock of its own. Failures pass through
 * Fail, which resets the state before telling listeners.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Runtime.h"
#include "engine/net/WebAddress.h"
#include "engine/net/WebClient.h"
#include "engine/video/VideoOpener.h"

namespace Engine {

VideoPlayer::VideoPlayer() = default;
// Defined here, where VideoFeed is a complete type; the header only declares it, and the
// unique_ptr must be able to delete it.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    Stop();
    if (!targetTexture) {
        Fail("the video player has no target texture");
        return;
    }
    if (url.empty() || (url.find("://") != std::string::npos && !WebAddress::IsAllowed(url))) {
        Fail("refused video source \"" + url + "\": only http and https addresses and local files");
        return;
    }
    if (!IsReachableInThisRun(url)) {
        Fail("video source " + WebAddress::ForLog(url) +
             " not opened: this run makes no outside requests");
        return;
    }
    if (WebAddress::IsAllowed(url)) {
        Download();
        return;
    }
    StartStream(VideoSource::File(url));
}

void VideoPlayer::Download() {
    WebClient* web = GetRuntime().FindModule<WebClient>();
    if (!web) {
        Fail("video source " + WebAddress::ForLog(url) + " not opened: this run has no web client");
        return;
    }
    WebRequest request;
    request.url = url;
    request.timeoutSeconds = NetworkTimeoutSeconds;
    request.maxBodyBytes = MaxDownloadBytes;
    download_ = web->Send(std::move(request), [alive = std::weak_ptr<VideoPlayer*>(alive_)](
                                                  const WebResponse& response) {
        const std::shared_ptr<VideoPlayer*> player = alive.lock();
        if (!player) return;
        VideoPlayer& self = **player;
        // Cleared before anything else, so that the Stop inside Fail does not cancel a request
        // that has already been answered.
        self.download_ = 0;
        if (!response.IsSuccess()) {
            self.Fail("cannot open the video " + WebAddress::ForLog(self.url) + ": " +
                      response.error);
            return;
        }
        self.StartStream(
            VideoSource::Memory(std::make_shared<const std::string>(std::move(response.body))));
    });
}

void VideoPlayer::StartStream(VideoSource source) {
    VideoOpener* opener = GetRuntime().FindModule<VideoOpener>();
    if (!opener) {
        Fail("video source " + WebAddress::ForLog(url) +
             " not opened: this run has no video decoder");
        return;
    }
    stream_ =
        opener->Open(std::move(source), targetTexture->Width(), targetTexture->Height(), isLooping);
}

void VideoPlayer::Play() {
    const auto preparing = [this] { return stream_ || download_ != 0; };
    if (!preparing()) Prepare();
    if (!preparing()) return;
    if (!prepared_) {
        // Set after Prepare, whose Stop clears it; Update calls Play again once the first picture
        // is ready.
        playWhenPrepared_ = true;
        return;
    }
    playing_ = true;
    clock_ = 0.0;
    framesShown_ = 0;
    ShowDueFrame();
}

void VideoPlayer::Stop() {
    if (download_ != 0) {
        if (WebClient* web = GetRuntime().FindModule<WebClient>()) web->Cancel(download_);
        download_ = 0;
    }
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
    // Said at once rather than a frame later by the web client: unattended runs ask nothing
    // but this machine.
    if (!WebAddress::IsAllowed(source) || WebAddress::IsLoopback(source)) return true;
    const WebClient* web = GetRuntime().FindModule<WebClient>();
    // Without a web client this answers true, so that Download reports that more exact reason.
    return !web || web->AreOutsideRequestsAllowed();
}

void VideoPlayer::Fail(const std::string& reason) {
    // Stops before notifying, so a listener may start another source without having it dropped
    // here.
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
        // Taken before the listeners run, since they may call Play or Stop themselves.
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
    // Checked after showing, so the last picture still reaches the texture.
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
