/*
 * Turns sound requests by name into voices of the mixer, which the output's fill callback reads,
 * possibly on another thread. Changes to the mixer therefore run inside WhileHeld. A clip is read
 * from disk the first time its name is asked for.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace Engine {

AudioSystem::AudioSystem(Log& log, std::filesystem::path soundsFolder, Platform* platform)
    : log_(log), folder_(std::move(soundsFolder)) {
    if (!platform) return;
    output_ = platform->OpenAudioOutput(
        SampleRate,
        [this](std::int16_t* out, int frames, int channels) { mixer_.Mix(out, frames, channels); },
        log_);
}

// The output goes first: its fill reads the mixer.
AudioSystem::~AudioSystem() {
    output_.reset();
}

bool AudioSystem::LoadClip(const std::string& name) {
    const std::filesystem::path path = folder_ / (name + ".wav");
    std::vector<std::int16_t> samples;
    std::string error;
    if (!output_->ReadClip(path, samples, error)) {
        log_.Info("sound: cannot read '{}' ({})", path.string(), error);
        return false;
    }
    // The file is read before this point, so the fill is held off only while the finished samples
    // are handed over.
    output_->WhileHeld([&] { mixer_.AddClip(name, std::move(samples)); });
    return true;
}

void AudioSystem::Play(const std::string& name, float volume) {
    // Counted before the device check, so silent runs count too.
    ++requests_;
    if (!output_) return;
    if (!mixer_.HasClip(name) && !LoadClip(name)) {
        // Remembered as an empty clip so a missing file is reported once.
        output_->WhileHeld([&] { mixer_.AddClip(name, {}); });
        return;
    }
    output_->WhileHeld([&] { mixer_.Play(name, volume); });
}

}  // namespace Engine
