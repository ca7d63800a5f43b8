/*
 * Tests VideoPlayer's clock, events and state without decoding a video. ScriptedOpener takes the
 * place of the video opener module and gives the player a ScriptedFeed, whose answers come from a
 * FeedScript that the test can change between frames. The player opens its feed inside Prepare or
 * Play, so a test has to call one of them before it touches the script. Frames are run by hand
 * with a fixed step, which makes the times exact enough to say which picture is due.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/video/VideoOpener.h"
#include "engine/video/VideoPlayer.h"

using namespace Engine;
using ::testing::HasSubstr;

namespace {

/// What a test scripts for the feed a player opened, and what the player asked of it.
struct FeedScript {
    bool prepared = false;
    bool finished = false;
    std::optional<std::string> error;
    std::deque<DecodedFrame> frames;
    std::vector<double> askedTimes;
    // Set by the feed's destructor. The opener shares the script, so a test can still read this
    // after the player has let the feed go.
    bool dropped = false;
};

/// A feed that hands out exactly the pictures its script holds, as a decoder would.
class ScriptedFeed : public VideoFeed {
  public:
    explicit ScriptedFeed(std::shared_ptr<FeedScript> script) : script_(std::move(script)) {}
    ~ScriptedFeed() override { script_->dropped = true; }
    bool IsPrepared() const override { return script_->prepared; }
    // The exchange empties the script's error, so one scripted failure is handed over once however
    // often the player asks.
    std::optional<std::string> TakeError() override { return std::exchange(script_->error, {}); }
    bool TakeFrameDueBy(double time, DecodedFrame& frame) override {
        script_->askedTimes.push_back(time);
        bool taken = false;
        // Pictures that are already overdue are passed over and the latest due one wins: with
        // pictures at 0.5 and 0.6 and a time of 2.1, both leave the queue and the caller gets the
        // one for 0.6. If none is due, `frame` is left untouched and the result is false.
        while (!script_->frames.empty() && script_->frames.front().time <= time) {
            frame = std::move(script_->frames.front());
            script_->frames.pop_front();
            taken = true;
        }
        return taken;
    }
    bool IsFinished() const override { return script_->finished; }

  private:
    std::shared_ptr<FeedScript> script_;
};

/// Remembers what it was asked to open and hands out scripted feeds.
class ScriptedOpener : public VideoOpener {
  public:
    std::unique_ptr<VideoFeed> Open(VideoSource source, int width, int height, bool loop) override {
        opened.push_back({source.path, width, height, loop});
        // Each open starts a fresh script, so anything written to an earlier one does not reach
        // the new feed.
        script = std::make_shared<FeedScript>();
        return std::make_unique<ScriptedFeed>(script);
    }
    struct Opened {
        std::string path;
        int width;
        int height;
        bool loop;
    };
    std::vector<Opened> opened;
    std::shared_ptr<FeedScript> script;
};

/// A picture of a 2 x 2 texture, all of one grey, due at `time`.
DecodedFrame Picture(double time, std::uint8_t grey) {
    // Four bytes a pixel make 16 bytes, all set to `grey`, alpha included.
    return {time, std::vector<std::uint8_t>(2 * 2 * 4, grey)};
}

/// A player on a 2 x 2 texture in a runtime whose only video decoding is the scripted opener.
struct FeedScene {
    // The opener must be a module of the runtime before the player prepares, because that is when
    // a feed is asked for.
    FeedScene() {
        opener = &runtime.AddModule(std::make_unique<ScriptedOpener>());
        player =
            &runtime.CreateScene("Video").CreateGameObject("Banner").AddComponent<VideoPlayer>();
        player->targetTexture = std::make_shared<RenderTexture>(2, 2, 16);
        player->url = "banners/skyhop.webm";
        prepared = player->prepareCompleted.Subscribe([this](VideoPlayer&) { ++preparedCount; });
        failed = player->errorReceived.Subscribe(
            [this](VideoPlayer&, const std::string& message) { errors.push_back(message); });
    }
    void RunFrames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(seconds);
    }
    // One byte is enough to tell which picture is on show, since a picture from Picture has the
    // same value in all its bytes.
    int Grey() const { return player->targetTexture->GetImage()->rgba[0]; }
    // Valid only after the player has opened a feed; until then the opener's script pointer is
    // null.
    FeedScript& Script() { return *opener->script; }

    Runtime runtime;
    ScriptedOpener* opener = nullptr;
    VideoPlayer* player = nullptr;
    int preparedCount = 0;
    std::vector<std::string> errors;
    // The subscriptions are declared last and so destroyed first, before the counter and the list
    // their callbacks write to and before the runtime that owns the player.
    Subscription prepared;
    Subscription failed;
};

}  // namespace

TEST(VideoPlayerOverAFeed, OpensTheFileAtTheTextureSizeAndIsPreparedOnceTheFeedIs) {
    for (const bool looping : {true, false}) {
        FeedScene scene;
        scene.player->isLooping = looping;
        scene.player->Prepare();
        ASSERT_EQ(scene.opener->opened.size(), 1u);
        EXPECT_EQ(scene.opener->opened[0].path, "banners/skyhop.webm");
        EXPECT_EQ(scene.opener->opened[0].width, 2);
        EXPECT_EQ(scene.opener->opened[0].height, 2);
        EXPECT_EQ(scene.opener->opened[0].loop, looping);

        // An open feed is not yet a prepared one: these frames must pass without the event.
        scene.RunFrames(3);
        EXPECT_EQ(scene.preparedCount, 0);
        EXPECT_FALSE(scene.player->IsPrepared());

        scene.Script().prepared = true;
        // Three frames with the feed prepared must raise the event once, not once a frame. Prepare
        // alone must not start playback either.
        scene.RunFrames(3);
        EXPECT_EQ(scene.preparedCount, 1);
        EXPECT_TRUE(scene.player->IsPrepared());
        EXPECT_FALSE(scene.player->IsPlaying());
        EXPECT_TRUE(scene.errors.empty());
    }
}

TEST(VideoPlayerOverAFeed, ShowsEachPictureOnlyOnceItIsDue) {
    FeedScene scene;
    scene.player->Play();
    // Play has already opened the feed, so the script exists and can be filled before the first
    // frame.
    scene.Script().frames = {Picture(0.0, 10), Picture(0.25, 20), Picture(0.55, 30)};
    scene.Script().prepared = true;
    // The frame that finds the feed prepared shows the picture for 0.0 and leaves the clock there.
    // The later frames add 0.1 s each, which gives 0.2, 0.3 and 0.6 at the checks below.
    scene.RunFrames(1);  // prepared, and playing at once as Play asked
    ASSERT_TRUE(scene.player->IsPlaying());
    EXPECT_EQ(scene.Grey(), 10);
    EXPECT_EQ(scene.player->FramesShown(), 1);

    scene.RunFrames(2);  // 0.2 s: the second picture is not due yet
    EXPECT_EQ(scene.Grey(), 10);
    scene.RunFrames(1);  // 0.3 s
    EXPECT_EQ(scene.Grey(), 20);
    scene.RunFrames(3);  // 0.6 s
    EXPECT_EQ(scene.Grey(), 30);
    EXPECT_EQ(scene.player->FramesShown(), 3);
    // The time the feed was last asked for must be the time the player reports.
    EXPECT_DOUBLE_EQ(scene.Script().askedTimes.back(), scene.player->GetTime());
}

TEST(VideoPlayerOverAFeed, AfterAStallGoesOnFromThePictureShown) {
    FeedScene scene;
    scene.player->Play();
    scene.Script().frames = {Picture(0.0, 10)};
    scene.Script().prepared = true;
    scene.RunFrames(1);
    scene.RunFrames(20);  // two seconds with no picture from a slow decoder
    // Both pictures are long overdue by now, so the feed skips the one for 0.5 and hands out the
    // one for 0.6.
    scene.Script().frames = {Picture(0.5, 20), Picture(0.6, 30)};
    scene.RunFrames(1);
    EXPECT_EQ(scene.Grey(), 30);
    // The clock drops back from about two seconds to the time of the picture shown. Without that,
    // the pictures after a stall would all count as overdue and be rushed through.
    EXPECT_DOUBLE_EQ(scene.player->GetTime(), 0.6);
    scene.RunFrames(1);
    // One more step of 0.1 s from 0.6 gives 0.7, so playback runs on at its normal pace. The
    // tolerance allows for rounding in the sum.
    EXPECT_NEAR(scene.player->GetTime(), 0.7, 1e-6);
}

TEST(VideoPlayerOverAFeed, PlaysOnWhileTheFeedLoopsAndStopsWhenItIsFinished) {
    FeedScene scene;
    scene.player->Play();
    scene.Script().prepared = true;
    scene.RunFrames(1);
    // A looping feed keeps handing out pictures and never says it finished.
    for (int i = 1; i <= 20; ++i) scene.Script().frames.push_back(Picture(0.1 * i, i));
    // One picture falls due in each 0.1 s frame, so twenty frames show twenty pictures.
    scene.RunFrames(20);
    EXPECT_TRUE(scene.player->IsPlaying());
    EXPECT_EQ(scene.player->FramesShown(), 20);

    // The queue is empty by now, so the player has nothing left to show when the feed says it is
    // finished.
    scene.Script().finished = true;
    scene.RunFrames(1);
    EXPECT_FALSE(scene.player->IsPlaying());
    EXPECT_FALSE(scene.Script().dropped);  // the last picture stays on show
    EXPECT_TRUE(scene.errors.empty());
}

TEST(VideoPlayerOverAFeed, AFailureDropsTheFeedAndIsRaisedOnce) {
    // A feed can fail before it is prepared or in the middle of playback; both must end in the
    // same state.
    for (const bool whilePlaying : {false, true}) {
        FeedScene scene;
        scene.player->Prepare();
        if (whilePlaying) {
            scene.Script().prepared = true;
            scene.RunFrames(1);
            scene.player->Play();
            ASSERT_TRUE(scene.player->IsPlaying());
        }
        scene.Script().error = "the picture data is damaged";
        // The error is taken in one of these frames, and the others would expose a second report.
        scene.RunFrames(3);
        ASSERT_EQ(scene.errors.size(), 1u) << "while playing " << whilePlaying;
        EXPECT_EQ(scene.errors[0], "the picture data is damaged");
        EXPECT_TRUE(scene.Script().dropped);
        EXPECT_FALSE(scene.player->IsPrepared());
        EXPECT_FALSE(scene.player->IsPlaying());
    }
}

// No opener module is added here, so the player must report the lack of a decoder through its
// error event, once, and stay unprepared.
TEST(VideoPlayerOverAFeed, FailsWhenTheRunHasNoVideoDecoding) {
    Runtime runtime;
    auto& player =
        runtime.CreateScene("Video").CreateGameObject("Banner").AddComponent<VideoPlayer>();
    player.targetTexture = std::make_shared<RenderTexture>(2, 2, 16);
    player.url = "banners/skyhop.webm";
    std::vector<std::string> errors;
    Subscription failed = player.errorReceived.Subscribe(
        [&](VideoPlayer&, const std::string& message) { errors.push_back(message); });
    player.Play();
    runtime.RunFrame(0.1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("no video decoder"));
    EXPECT_FALSE(player.IsPrepared());
}
