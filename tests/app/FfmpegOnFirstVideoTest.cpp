#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/HeadlessGame.h"
#include "engine/render/RenderTexture.h"
#include "engine/scenes/SceneManager.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/TempFolder.h"

namespace {

const std::string SampleBanner =
    std::string(LARKSPINDLE_ASSETS_DIR) + "/CrossPromo/Sample/banners/skyhop.webm";

/// The FFmpeg libraries this process has mapped, as a space-separated list ("" for none).
std::string MappedFfmpeg() {
    std::ifstream in("/proc/self/maps");
    std::stringstream maps;
    maps << in.rdbuf();
    std::string found;
    for (const char* library :
         {"libavcodec.so", "libavformat.so", "libavutil.so", "libswscale.so"}) {
        if (maps.str().find(library) != std::string::npos) found += std::string(" ") + library;
    }
    return found;
}

/// Plays from the first scene of the build into the game scene, then opens a video there;
/// exits 0 when FFmpeg came in with the video and not before, 1 otherwise, telling why.
void PlayIntoTheGameThenOpenAVideo() {
    int failures = 0;
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        ++failures;
    };
    {
        EngineTests::TempFolder data;
        Larkspindle::HeadlessGame game(LARKSPINDLE_ASSETS_DIR, data.Path(), 1);
        Engine::Runtime& runtime = game.GetRuntime();
        game.LoadScene(runtime.GetModule<Engine::SceneManager>().GetBuildList().front());
        const bool inGame = EngineTests::RunFramesUntil(runtime, [&] {
            return runtime.GetActiveScene() && runtime.GetActiveScene()->GetName() == "Game";
        });
        if (!inGame) fail("the game scene never started");
        game.RunFrames(120);
        if (const std::string mapped = MappedFfmpeg(); !mapped.empty()) {
            fail("mapped in the game scene before any video:" + mapped);
        }

        auto& player = runtime.GetActiveScene()
                           ->CreateGameObject("Banner")
                           .AddComponent<Engine::VideoPlayer>();
        player.targetTexture = std::make_shared<Engine::RenderTexture>(64, 64, 16);
        player.url = SampleBanner;
        std::string error;
        auto failed = player.errorReceived.Subscribe(
            [&](Engine::VideoPlayer&, const std::string& message) { error = message; });
        player.Prepare();
        EngineTests::RunFramesUntil(runtime, [&] { return player.IsPrepared() || !error.empty(); });
        if (!player.IsPrepared()) fail("the video did not open: " + error);
        for (const char* library : {"libavcodec.so", "libavformat.so", "libswscale.so"}) {
            if (MappedFfmpeg().find(library) == std::string::npos) {
                fail(std::string(library) + " not mapped once a video opened");
            }
        }
        game.Quit();
    }
    std::exit(failures == 0 ? 0 : 1);
}

}  // namespace

TEST(FfmpegOnFirstVideo, TheGameSceneMapsNoFfmpegUntilAVideoOpens) {
    // A fresh process of its own: a test run before this one in the same process may have
    // played a video already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayIntoTheGameThenOpenAVideo(), ::testing::ExitedWithCode(0), "");
}
