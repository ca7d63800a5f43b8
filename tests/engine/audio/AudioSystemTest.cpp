#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "tests/app/support/FakePlatform.h"
#include "tests/engine/support/TempFolder.h"

// The sound system reaches the machine only through the platform's output: each clip is read
// from it once, however often it plays, and what plays is mixed into the output's fill.
TEST(AudioSystemTest, ClipsAreReadOnceThroughTheOutputAndMixedIntoItsFill) {
    Engine::Log log;
    EngineTests::TempFolder folder;
    AppTests::FakePlatform platform;
    Engine::AudioSystem audio(log, folder.Path(), &platform);
    ASSERT_TRUE(audio.HasDevice());
    ASSERT_TRUE(platform.audioFill);

    std::vector<std::int16_t> out(2 * 16, 0);
    platform.audioFill(out.data(), 16, 2);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }))
        << "nothing plays yet";

    audio.Play("Throw");
    audio.Play("Throw", 0.5f);
    EXPECT_EQ(platform.clipsRead, std::vector<std::string>{"Throw"});
    platform.audioFill(out.data(), 16, 2);
    EXPECT_GT(out.front(), 0) << "the clip reaches the output";
    EXPECT_EQ(audio.RequestCount(), 2u);
}
