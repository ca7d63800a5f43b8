/*
 * Checks the software mixer on small hand-made clips: how voices are summed, limited, capped per
 * clip and advanced from one mix to the next. Samples are 16-bit, and Mix takes a frame count and
 * a channel count, so its buffer holds their product. Play only starts a voice; Mix is what moves
 * it forward and drops it at its end, so the order of the two calls decides each expected sum.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundMixer.h"
#include "engine/log/Log.h"
#include "tests/engine/support/TempFolder.h"

using Engine::SoundMixer;

TEST(SoundMixerTest, QuietClipsAddUpUnchangedInEveryChannelAndLoudSumsStayUnderFullScale) {
    SoundMixer mixer;
    mixer.AddClip("low", {1000, 2000, 3000});
    mixer.AddClip("loud", {30000, 30000});
    EXPECT_FALSE(mixer.Play("missing"));
    ASSERT_TRUE(mixer.Play("low"));
    ASSERT_TRUE(mixer.Play("loud"));
    ASSERT_TRUE(mixer.Play("low", 0.5f));
    // Four frames of two channels. Filling with -1 shows that Mix overwrites the buffer, silence
    // included.
    std::vector<std::int16_t> out(8, -1);
    mixer.Mix(out.data(), 4, 2);
    const int ceiling = static_cast<int>(SoundMixer::LimiterCeiling * 32767.0f);
    for (int frame : {0, 1}) {
        EXPECT_EQ(out[frame * 2], out[frame * 2 + 1]) << "the same mix in both channels";
        EXPECT_GT(out[frame * 2], static_cast<int>(SoundMixer::LimiterKnee * 32767.0f));
        EXPECT_LE(out[frame * 2], ceiling) << "a sum past full scale is bent under it";
    }
    // Frame 0 sums to 1000 + 30000 + 500 = 31500 and frame 1 to 2000 + 30000 + 1000 = 33000. In
    // frame 2 the loud clip has ended, leaving 3000 + 1500 = 4500.
    EXPECT_LT(out[0], out[2]) << "a louder sum stays louder";
    EXPECT_EQ(out[4], 4500) << "below the knee the sum is exact";
    EXPECT_EQ(out[6], 0);
    EXPECT_EQ(mixer.PlayingCount(), 0u) << "ended clips are dropped";
}

TEST(SoundMixerTest, TheLimiterIsSymmetricSmoothAndNeverReachesItsCeiling) {
    for (float mix : {0.0f, 0.3f, SoundMixer::LimiterKnee}) {
        EXPECT_FLOAT_EQ(SoundMixer::Limit(mix), mix);
        EXPECT_FLOAT_EQ(SoundMixer::Limit(-mix), -mix);
    }
    float previous = SoundMixer::Limit(SoundMixer::LimiterKnee);
    for (float mix = SoundMixer::LimiterKnee + 0.01f; mix < 8.0f; mix += 0.01f) {
        const float limited = SoundMixer::Limit(mix);
        EXPECT_GE(limited, previous) << mix;
        // The input rises by 0.01 a step, so the output may rise by no more than that; the extra
        // 0.0001 leaves room for float rounding.
        EXPECT_LT(limited - previous, 0.0101f) << "no jump at " << mix;
        EXPECT_LE(limited, SoundMixer::LimiterCeiling) << mix;
        EXPECT_FLOAT_EQ(SoundMixer::Limit(-mix), -limited);
        previous = limited;
    }
}

TEST(SoundMixerTest, AClipSoundsWithAFewVoicesAtMostANewOneTakingTheOldestsPlace) {
    SoundMixer mixer;
    mixer.AddClip("coin", {100, 200, 300, 400, 500, 600, 700, 800});
    mixer.AddClip("pin", std::vector<std::int16_t>(8, 10));
    std::vector<std::int16_t> out(1);
    for (size_t i = 0; i < SoundMixer::MaxVoicesPerClip + 2; ++i) {
        mixer.Play("coin");
        // Mixing one sample after each Play puts every voice at a different position, so the final
        // sum tells which ones survived. The clip's eight samples outlast the loop, so no coin
        // voice ends by itself.
        mixer.Mix(out.data(), 1, 1);
    }
    EXPECT_EQ(mixer.PlayingCount(), SoundMixer::MaxVoicesPerClip);
    mixer.Play("pin");
    EXPECT_EQ(mixer.PlayingCount(), SoundMixer::MaxVoicesPerClip + 1) << "other clips keep theirs";
    mixer.Mix(out.data(), 1, 1);
    // Only the four newest coins sound, 1, 2, 3 and 4 samples in, with the pin.
    EXPECT_EQ(out[0], 200 + 300 + 400 + 500 + 10);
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
    // Two samples were left, and the rest of the buffer is filled with silence.
    EXPECT_EQ(out, (std::vector<std::int16_t>{4, 5, 0}));
}

TEST(AudioSystemTest, SwitchedOffItStaysSilentWithoutTouchingADevice) {
    Engine::Log log;
    EngineTests::TempFolder folder;
    // Without a platform there is no output to open, yet requests are still counted, even for a
    // name with no clip.
    Engine::AudioSystem audio(log, folder.Path(), nullptr);
    EXPECT_FALSE(audio.HasDevice());
    audio.Play("Throw");
    audio.Play("NoSuchSound");
    EXPECT_EQ(audio.RequestCount(), 2u);
}
