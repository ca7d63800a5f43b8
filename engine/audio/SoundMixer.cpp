/*
 * Clips are shared sample buffers, and each voice holds a reference to one with its own read
 * position and volume. Play appends a voice; Mix sums the voices frame by frame and passes the sum
 * through Limit. There is no locking here, so the caller must keep changes apart from Mix.
 */
#include "engine/audio/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SoundMixer::AddClip(const std::string& name, std::vector<std::int16_t> samples) {
    // Voices still playing a replaced clip keep its old buffer alive through their own pointer.
    clips_[name] = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
}

bool SoundMixer::Play(const std::string& name, float volume) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return false;
    const auto sameClip = [&](const Voice& voice) { return voice.samples == it->second; };
    if (static_cast<size_t>(std::ranges::count_if(voices_, sameClip)) >= MaxVoicesPerClip) {
        // The oldest voice is the quietest by now, deep in its fade: cutting it is not heard.
        voices_.erase(std::ranges::find_if(voices_, sameClip));
    }
    voices_.push_back({it->second, 0, std::clamp(volume, 0.0f, 1.0f)});
    return true;
}

float SoundMixer::Limit(float mix) {
    const float level = std::fabs(mix);
    if (level <= LimiterKnee) return mix;
    // With the knee at 0.6 and the ceiling at 0.95, a mix of 1.0 comes out at about 0.885.
    const float room = LimiterCeiling - LimiterKnee;
    // tanh has slope 1 at 0, so the curve leaves the straight line without a kink.
    const float bent = LimiterKnee + room * std::tanh((level - LimiterKnee) / room);
    return std::copysign(bent, mix);
}

void SoundMixer::Mix(std::int16_t* out, int frames, int channels) {
    constexpr float FullScale = 32767.0f;
    for (int frame = 0; frame < frames; ++frame) {
        float sum = 0.0f;
        for (Voice& voice : voices_) {
            if (voice.position < voice.samples->size()) {
                sum += static_cast<float>((*voice.samples)[voice.position++]) * voice.volume;
            }
        }
        // Even the ceiling gives only about 31129, so the cast cannot overflow.
        const auto sample =
            static_cast<std::int16_t>(std::lround(Limit(sum / FullScale) * FullScale));
        for (int channel = 0; channel < channels; ++channel)
            out[frame * channels + channel] = sample;
    }
    // A voice of an empty clip starts at its end and goes here.
    std::erase_if(voices_,
                  [](const Voice& voice) { return voice.position >= voice.samples->size(); });
}

}  // namespace Engine
