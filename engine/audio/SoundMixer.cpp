/*
 * Keeps a list of voices, each a position in a shared clip; Play adds to it, and Mix advances,
 * sums and prunes it.
 */
#include "engine/audio/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SoundMixer::AddClip(const std::string& name, std::vector<std::int16_t> samples) {
    // Voices already playing hold their own pointer to the old samples and finish them.
    clips_[name] = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
}

bool SoundMixer::Play(const std::string& name, float volume) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return false;
    voices_.push_back({it->second, 0, std::clamp(volume, 0.0f, 1.0f)});
    return true;
}

void SoundMixer::Mix(std::int16_t* out, int frames, int channels) {
    for (int frame = 0; frame < frames; ++frame) {
        float sum = 0.0f;
        for (Voice& voice : voices_) {
            if (voice.position < voice.samples->size()) {
                sum += static_cast<float>((*voice.samples)[voice.position++]) * voice.volume;
            }
        }
        // Two voices at 20000 and full volume sum to 40000, which is written as 32767 rather than
        // wrapping to a negative value.
        const auto sample = static_cast<std::int16_t>(std::clamp(std::lround(sum), -32768L, 32767L));
        for (int channel = 0; channel < channels; ++channel) out[frame * channels + channel] = sample;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.samples->size(); });
}

}  // namespace Engine
