#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/DecodedFrame.h"
#include "engine/video/VideoSource.h"

namespace Engine {

class VideoFeed;

/// Plays a video into a render texture: prepares a source (a local file, or an http or https
/// address fetched whole through the runtime's web client, so every download keeps its rules),
/// reports when its first picture is ready or why it failed, then shows each picture when it
/// is due, looping at the end when asked. Decoding is the platform's (the runtime's
/// VideoOpener); the notifications come from this component's frame tick on the main thread.
class VideoPlayer : public Component {
  public:
    /// Seconds a download may take before it counts as failed.
    static constexpr double NetworkTimeoutSeconds = 15.0;
    /// The largest video downloaded; a larger answer fails the source.
    static constexpr std::size_t MaxDownloadBytes = 16u * 1024u * 1024u;

    /// The source to play.
    std::string url;
    bool isLooping = true;
    /// Where the pictures go; its size is the size they are decoded at.
    std::shared_ptr<RenderTexture> targetTexture;

    static void DescribeFields(auto& fields) {
        fields.Field("url", &VideoPlayer::url);
        fields.Field("isLooping", &VideoPlayer::isLooping);
    }

    /// Raised once the prepared source's first picture is ready.
    Event<VideoPlayer&> prepareCompleted;
    /// Raised with the reason when the source cannot be opened or decoded; the player stops.
    Event<VideoPlayer&, const std::string&> errorReceived;

    /// Starts opening `url` (a prepared or playing source is dropped first).
    void Prepare();
    /// Plays from the first picture once prepared (preparing first when needed).
    void Play();
    /// Stops playback and drops the source; Prepare or Play starts again.
    void Stop();

    bool IsPrepared() const { return prepared_; }
    bool IsPlaying() const { return playing_; }
    /// Seconds played since Play.
    double GetTime() const { return clock_; }
    /// Pictures shown since Play.
    long FramesShown() const { return framesShown_; }

    VideoPlayer();
    ~VideoPlayer() override;

    /// Delivers notifications and shows the picture that is due.
    void Update() override;
    void OnDestroy() override;

  private:
    void ShowDueFrame();
    bool IsReachableInThisRun(const std::string& source) const;
    /// Fetches the web source `url` and starts decoding it once it arrived.
    void Download();
    /// Starts decoding `source` into the target texture.
    void StartStream(VideoSource source);
    void Fail(const std::string& reason);

    std::unique_ptr<VideoFeed> stream_;
    // The download in flight (0: none); `alive_` lets its answer find out the player is gone.
    std::uint64_t download_ = 0;
    std::shared_ptr<VideoPlayer*> alive_ = std::make_shared<VideoPlayer*>(this);
    DecodedFrame frame_;
    bool prepared_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    double clock_ = 0.0;
    long framesShown_ = 0;
};

}  // namespace Engine
