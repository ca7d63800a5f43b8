#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundMixer.h"
#include "game/ui/screens/EndScreen.h"
#include "game/ui/sound/GameSounds.h"
#include "tests/game/ui/support/SceneFixture.h"

namespace {

constexpr int FramesPerSecond = 60;
constexpr int SamplesPerFrame = Engine::AudioSystem::SampleRate / FramesPerSecond;

/// A shipped sound as the audio system stores it: mono 16-bit at the output rate.
std::vector<std::int16_t> LoadSound(const std::string& name) {
    const std::string path = std::string(LARKSPINDLE_ASSETS_DIR) + "/Sounds/" + name + ".wav";
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &data, &length)) return {};
    SDL_AudioCVT convert;
    SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_S16SYS, 1,
                      Engine::AudioSystem::SampleRate);
    std::vector<Uint8> buffer(static_cast<size_t>(length) * std::max(1, convert.len_mult));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed) SDL_ConvertAudio(&convert);
    const size_t bytes = convert.needed ? convert.len_cvt : length;
    std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

/// What the mixer puts out when `clip` starts the given number of times in each 1/60 s frame.
std::vector<std::int16_t> Render(const std::vector<std::int16_t>& clip,
                                 const std::vector<int>& startsPerFrame, int tailFrames) {
    Engine::SoundMixer mixer;
    mixer.AddClip("clip", clip);
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> frame(SamplesPerFrame);
    const int total = static_cast<int>(startsPerFrame.size()) + tailFrames;
    for (int f = 0; f < total; ++f) {
        const int starts = f < static_cast<int>(startsPerFrame.size()) ? startsPerFrame[f] : 0;
        for (int i = 0; i < starts; ++i) mixer.Play("clip");
        mixer.Mix(frame.data(), SamplesPerFrame, 1);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

int Peak(const std::vector<std::int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

/// The game scene with a silent audio system that still counts what the game asks it to play.
class RewardFlightSoundTest : public GameTests::SceneFixture {
  protected:
    /// Wins a level, presses NEXT and returns how many sounds each frame of the coin flight
    /// asked for, from the frame after the press.
    std::vector<int> RecordRewardFlight() {
        Load();
        auto& runtime = game->GetRuntime();
        auto& audio = runtime.AddModule(std::make_unique<Engine::AudioSystem>(
            runtime.GetLog(), std::string(LARKSPINDLE_ASSETS_DIR) + "/Sounds", nullptr));
        controller->SetCurrentLevelState(Bowling::LevelState::Win);
        game->RunFrames(1);
        Tap(*Find<Bowling::EndScreen>().nextLevelButton);
        std::vector<int> starts;
        for (int f = 0; f < 2 * FramesPerSecond; ++f) {
            const auto before = audio.RequestCount();
            game->RunFrames(1);
            starts.push_back(static_cast<int>(audio.RequestCount() - before));
        }
        return starts;
    }
};

}  // namespace

TEST_F(RewardFlightSoundTest, TwentyCoinsLandingStayBelowFullScaleAndStillSoundLikeAShower) {
    const std::vector<int> starts = RecordRewardFlight();
    int coins = 0;
    for (int n : starts) coins += n;
    ASSERT_EQ(coins, Find<Bowling::EndScreen>().rewardCoins) << "one chime per landing coin";
    const auto first = std::ranges::find_if(starts, [](int n) { return n > 0; }) - starts.begin();
    const auto last =
        starts.rend() -
        std::ranges::find_if(starts.rbegin(), starts.rend(), [](int n) { return n > 0; }) - 1;
    EXPECT_LE(last - first, FramesPerSecond) << "the coins land within a second";

    const std::vector<std::int16_t> coin = LoadSound(Bowling::GameSounds::Coin);
    ASSERT_FALSE(coin.empty());
    const std::vector<std::int16_t> shower = Render(coin, starts, 30);
    const int peak = Peak(shower);
    const auto clipped =
        std::ranges::count_if(shower, [](std::int16_t s) { return s >= 32767 || s <= -32767; });
    EXPECT_LT(peak, 32767) << clipped << " samples at full scale";
    EXPECT_EQ(clipped, 0);

    // Every landing is heard: each frame from the first coin to the last carries a chime at a
    // good part of one coin's own loudness, and the shower is fuller than a single coin.
    const int single = Peak(Render(coin, {1}, 30));
    for (auto f = first; f <= last; ++f) {
        const size_t at = static_cast<size_t>(f) * SamplesPerFrame;
        EXPECT_GT(Peak(shower, at, at + SamplesPerFrame), single / 3) << "frame " << f;
    }
    EXPECT_GT(peak, single);
    RecordProperty("peak", peak);
    RecordProperty("single_coin_peak", single);
    RecordProperty("samples_at_full_scale", static_cast<int>(clipped));
}
