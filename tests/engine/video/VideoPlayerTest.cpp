/*
 * Runs VideoPlayer against the desktop decoder and web client, with sources from disk, from a
 * local HTTP server and from addresses that must be refused. PlayerScene builds the runtime,
 * records the player's events and pumps frames until a condition holds, since preparing finishes
 * some frames after it is asked for. Exact picture timing is not checked here; the tests look at
 * colours, version numbers and ranges of shown pictures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/threading/MainThreadQueue.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/engine/support/DesktopVideoOpener.h"
#include "tests/engine/support/DesktopWebClient.h"

using namespace Engine;
using EngineTests::LocalHttpServer;
using EngineTests::TempFolder;
using ::testing::HasSubstr;

namespace {

const std::string SampleBanner =
    std::string(LARKSPINDLE_ASSETS_DIR) + "/CrossPromo/Sample/banners/skyhop.webm";

/// A video player on a scene object, drawing into a 64 x 64 texture, with what it reported,
/// in a runtime with a web client for its downloads.
struct PlayerScene {
    PlayerScene() {
        // The queue comes first because the web client is built with a reference to it.
        auto& queue = runtime.AddModule(std::make_unique<MainThreadQueue>());
        web = &runtime.AddModule(EngineTests::MakeWebClient(queue, runtime.GetLog()));
        runtime.AddModule(EngineTests::MakeVideoOpener());
        player =
            &runtime.CreateScene("Video").CreateGameObject("Banner").AddComponent<VideoPlayer>();
        player->targetTexture = std::make_shared<RenderTexture>(64, 64, 16);
        prepared = player->prepareCompleted.Subscribe([this](VideoPlayer&) { ++preparedCount; });
        failed = player->errorReceived.Subscribe(
            [this](VideoPlayer&, const std::string& message) { error = message; });
    }
    // Gives up after 20 seconds, so the tests assert the result. Conditions that wait for success
    // also test `error`, which ends the wait at once when the player fails.
    bool RunUntil(const std::function<bool()>& done) {
        return EngineTests::RunFramesUntil(runtime, done, std::chrono::seconds(20));
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(1.0 / 60.0);
    }
    /// The pixel at (x, y) of the texture, y counted from the top.
    std::array<int, 3> Pixel(int x, int y) const {
        const auto& image = *player->targetTexture->GetImage();
        // Rows are stored from the bottom up, four bytes a pixel. For (8, 4) in the 64 x 64
        // texture the row is 64 - 1 - 4 = 59, and the offset is (59 * 64 + 8) * 4 = 15136.
        const size_t at = (static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4;
        return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
    }
    // Grows when a new picture is drawn into the texture, so two readings show whether playback
    // changed it.
    std::uint64_t Version() const { return player->targetTexture->GetImage()->version; }

    Runtime runtime;
    WebClient* web = nullptr;
    VideoPlayer* player = nullptr;
    int preparedCount = 0;
    // Holds the latest message only; a test that expects a second outcome has to reset it first.
    std::optional<std::string> error;
    Subscription prepared;
    Subscription failed;
};

}  // namespace

TEST(VideoPlayer, PreparesAFileAndPlaysItsPicturesIntoTheTexture) {
    PlayerScene scene;
    scene.player->url = SampleBanner;
    scene.player->Prepare();
    ASSERT_TRUE(scene.RunUntil([&] { return scene.preparedCount > 0 || scene.error; }));
    // The message after << is evaluated only when the check fails, so the empty optional is not
    // dereferenced on success.
    ASSERT_FALSE(scene.error) << *scene.error;
    EXPECT_TRUE(scene.player->IsPrepared());
    EXPECT_FALSE(scene.player->IsPlaying());
    const std::uint64_t before = scene.Version();

    scene.player->Play();
    // Thirty frames of 1/60 s are half a second of playback, enough for pictures to reach the
    // texture.
    scene.RunFrames(30);
    EXPECT_EQ(scene.preparedCount, 1);
    EXPECT_GT(scene.Version(), before);
    const auto sky = scene.Pixel(8, 4);  // the banner's top is a blue sky
    // The colours are compared loosely, by which channel leads and by how much, because lossy
    // compression and scaling shift the exact values.
    EXPECT_GT(sky[2], 200);
    EXPECT_GT(sky[2], sky[0] + 60);
    const auto grass = scene.Pixel(8, 60);  // and its bottom green hills
    EXPECT_GT(grass[1], grass[0] + 40);
    EXPECT_GT(grass[1], grass[2] + 40);
}

TEST(VideoPlayer, LoopsAtTheEndOrStopsThereWhenNotLooping) {
    for (const bool looping : {true, false}) {
        PlayerScene scene;
        scene.player->url = SampleBanner;
        scene.player->isLooping = looping;
        scene.player->Play();  // prepares first, then plays
        // Preparing takes an unknown number of frames, so the wait below must not start before
        // playback has; otherwise its !IsPlaying() would be true at once.
        ASSERT_TRUE(scene.RunUntil([&] { return scene.player->IsPlaying() || scene.error; }));
        // The sample lasts three seconds at 25 pictures a second.
        ASSERT_TRUE(scene.RunUntil(
            [&] { return scene.player->GetTime() > 4.0 || !scene.player->IsPlaying(); }));
        EXPECT_EQ(scene.player->IsPlaying(), looping) << "looping " << looping;
        if (looping) {
            // Three seconds at 25 a second are 75 pictures, so more than 75 shown by the four
            // second mark proves that a second pass began.
            EXPECT_GT(scene.player->FramesShown(), 75);
        } else {
            EXPECT_LE(scene.player->FramesShown(), 75);
            // A single pass can show 75 at most. The lower bound leaves room for pictures that
            // were passed over while still requiring most of the video.
            EXPECT_GT(scene.player->FramesShown(), 60);
        }
        EXPECT_FALSE(scene.error);
    }
}

struct BadSource {
    const char* name;
    // A value starting with "folder:" stands for a file in the test's temporary folder, whose path
    // is not known when the table is built.
    std::string url;
    const char* reported;
};

void PrintTo(const BadSource& source, std::ostream* out) {
    *out << source.name;
}

class BadSourceTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSourceTest, IsReportedAsAnErrorAndNeverPrepared) {
    // Declared before the scene, so the folder outlives the player that reads from it. No
    // missing.webm is written, which is what the MissingFile case needs.
    TempFolder folder;
    TempFolder::Write(folder / "broken.webm", std::string(4096, 'x'));
    TempFolder::Write(folder / "empty.webm", "");
    PlayerScene scene;
    std::string url = GetParam().url;
    // rfind with position 0 tests for the prefix, and 7 is its length: "folder:broken.webm"
    // becomes broken.webm inside the folder.
    if (url.rfind("folder:", 0) == 0) url = (folder.Path() / url.substr(7)).string();
    scene.player->url = url;
    scene.player->Prepare();
    ASSERT_TRUE(scene.RunUntil([&] { return scene.error.has_value(); }));
    EXPECT_THAT(*scene.error, HasSubstr(GetParam().reported));
    // A few more frames give a late prepared event the chance to show up.
    scene.RunFrames(5);
    EXPECT_EQ(scene.preparedCount, 0);
    EXPECT_FALSE(scene.player->IsPrepared());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BadSourceTest,
    ::testing::Values(BadSource{"NotAVideo", "folder:broken.webm", "cannot"},
                      BadSource{"EmptyFile", "folder:empty.webm", "cannot"},
                      BadSource{"MissingFile", "folder:missing.webm", "cannot open"},
                      BadSource{"OtherScheme", "ftp://127.0.0.1/banner.webm", "refused"},
                      BadSource{"FileAddress", "file:///etc/passwd", "refused"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(VideoPlayer, PlaysAnHttpSourceAndReportsAMissingOne) {
    const std::string video = TempFolder::Read(SampleBanner);
    ASSERT_FALSE(video.empty());
    // The handler refers to `video`, which is declared earlier and so outlives the server.
    LocalHttpServer server([&](const LocalHttpServer::Request& request) {
        if (request.target == "/banners/skyhop.webm") {
            return LocalHttpServer::Answer(200, "OK", video, {{"Content-Type", "video/webm"}});
        }
        return LocalHttpServer::Answer(404, "Not Found", "");
    });
    PlayerScene scene;
    scene.player->url = server.Url("/banners/skyhop.webm");
    scene.player->Play();
    // Waiting for more than three pictures shows that playback runs on past the first one.
    ASSERT_TRUE(scene.RunUntil([&] { return scene.player->FramesShown() > 3 || scene.error; }));
    EXPECT_FALSE(scene.error);

    PlayerScene missing;
    missing.player->url = server.Url("/banners/gone.webm");
    missing.player->Prepare();
    ASSERT_TRUE(missing.RunUntil([&] { return missing.error.has_value(); }));
    // The 404 reaches the listener as a failure to open, the same wording that a missing local
    // file gives.
    EXPECT_THAT(*missing.error, HasSubstr("cannot open"));
}

TEST(VideoPlayer, StoppingWhileTheServerIsSilentReturnsAtOnce) {
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        return LocalHttpServer::Answer(200, "OK", "", {}, /*hold=*/true);
    });
    PlayerScene scene;
    scene.player->url = server.Url("/banners/slow.webm");
    scene.player->Prepare();
    // Stop must come while the request is under way. Without this wait it could run before the
    // server had been contacted, and the test would prove nothing.
    ASSERT_TRUE(EngineTests::WaitUntil([&] { return !server.Received().empty(); }));
    scene.player->Stop();  // the worker gives up its wait instead of blocking here
    EXPECT_FALSE(scene.player->IsPrepared());
    // Anything the abandoned download still had to deliver would arrive in these frames.
    scene.RunFrames(3);
    EXPECT_FALSE(scene.error) << "a stop is not an error";
}

TEST(VideoPlayer, KeepsToThisMachineInARunThatMakesNoOutsideRequests) {
    const std::string video = TempFolder::Read(SampleBanner);
    LocalHttpServer server([&](const LocalHttpServer::Request&) {
        return LocalHttpServer::Answer(200, "OK", video, {{"Content-Type", "video/webm"}});
    });
    PlayerScene scene;
    scene.web->SetOutsideRequestsAllowed(false);

    scene.player->url = "https://banners.example/skyhop.webm";
    scene.player->Play();
    // No frame has been run since Play, so the refusal must have been raised inside that call.
    ASSERT_TRUE(scene.error.has_value()) << "refused before anything is opened";
    EXPECT_THAT(*scene.error, HasSubstr("makes no outside requests"));
    EXPECT_FALSE(scene.player->IsPrepared());

    // Clears the first refusal, which would otherwise end the wait below at once.
    scene.error.reset();
    scene.player->url = server.Url("/banners/skyhop.webm");
    scene.player->Play();
    // The local server still answers with outside requests turned off, so the limit applies to
    // other hosts and not to HTTP as such.
    ASSERT_TRUE(scene.RunUntil([&] { return scene.player->FramesShown() > 3 || scene.error; }));
    EXPECT_FALSE(scene.error) << *scene.error;
}
