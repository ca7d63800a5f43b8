#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundMixer.h"
#include "engine/log/Log.h"
#include "tests/engine/support/TempFolder.h"

using Engine::SoundMixer;

TEST(SoundMixerTest, PlayingClipsAddUpInEveryChannelAndClipToSixteenBits) {
    SoundMixer mixer;
    mixer.AddClip("low", {1000, 2000, 3000});
    mixer.AddClip("loud", {30000, 30000});
    EXPECT_FALSE(mixer.Play("missing"));
    ASSERT_TRUE(mixer.Play("low"));
    ASSERT_TRUE(mixer.Play("loud"));
    ASSERT_TRUE(mixer.Play("low", 0.5f));
    std::vector<std::int16_t> out(8, -1);
    mixer.Mix(out.data(), 4, 2);
    EXPECT_EQ(out, (std::vector<std::int16_t>{31500, 31500, 32767, 32767, 4500, 4500, 0, 0}));
    EXPECT_EQ(mixer.PlayingCount(), 0u) << "ended clips are dropped";
}

TEST(SoundMixerTest, AClipPlaysOnWhereTheLastMixLeftIt) {
    SoundMixer mixer;
    mixer.AddClip("ramp", {1, 2, 3, 4, 5});
    mixer.Play("ramp");
    std::vector<std::int16_t> out(3);
    mixer.Mix(out.data(), 3, 1);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(mixer.PlayingCount(), 1u);
    mixer.Mix(out.data(), 3, 1);
    EXPECT_EQ(out, (std::vector<std::int16_t>{4, 5, 0}));
}

TEST(AudioSystemTest, SwitchedOffItStaysSilentWithoutTouchingADevice) {
    Engine::Log log;
    EngineTests::TempFolder folder;
    Engine::AudioSystem audio(log, folder.Path(), nullptr);
    EXPECT_FALSE(audio.HasDevice());
    audio.Play("Throw");
    audio.Play("NoSuchSound");
    EXPECT_EQ(audio.RequestCount(), 2u);
}
