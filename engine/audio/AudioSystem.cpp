/*
 * Plays sounds through an SDL device whose callback pulls mixed samples from the mixer. The
 * constructor tries to open that device and, at the first step that fails, logs the reason and
 * leaves `device_` at 0, which reduces Play to counting requests. With a device, Play loads and
 * converts a clip on first use, then starts it. SDL runs the callback on its own thread, so
 * changes to the mixer are made while the device is locked.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

namespace {

/// Whether the machine has anything to play sound on: sound cards, or a sound server's socket.
/// Asking the audio drivers on a machine without either makes them print errors of their own.
bool HasAudioOutput() {
    namespace fs = std::filesystem;
    // With an error code passed in, `exists` returns false instead of throwing when a path cannot
    // be examined.
    std::error_code error;
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    if (fs::exists("/dev/snd", error)) return true;
    if (const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR")) {
        const fs::path folder(runtimeDir);
        return fs::exists(folder / "pulse" / "native", error) || fs::exists(folder / "pipewire-0", error);
    }
    return false;
}

}  // namespace

AudioSystem::AudioSystem(Log& log, std::filesystem::path soundsFolder, bool enabled)
    : log_(log), folder_(std::move(soundsFolder)) {
    if (!enabled) return;
    if (!HasAudioOutput()) {
        log_.Info("sound: no sound card or sound server, playing silently");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Info("sound: no audio ({}), playing silently", SDL_GetError());
        return;
    }
    // Set before the device is opened, so the destructor shuts the subsystem down even when
    // opening fails.
    subsystemStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = &AudioSystem::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the channel count may differ from what was asked for; SDL converts rate and sample
    // format itself, so the mixer can keep to 16-bit samples at SampleRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        log_.Info("sound: no audio device ({}), playing silently", SDL_GetError());
        return;
    }
    channels_ = obtained.channels;
    // Devices open paused, so the callback cannot run before `channels_` holds the real count.
    SDL_PauseAudioDevice(device_, 0);
}

AudioSystem::~AudioSystem() {
    // Closing ends the callbacks, which use the mixer, before the members are destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto& system = *static_cast<AudioSystem*>(self);
    // In stereo, 2048 bytes are 1024 samples, or 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / system.channels_;
    std::memset(stream, 0, static_cast<size_t>(bytes));
    system.mixer_.Mix(reinterpret_cast<std::int16_t*>(stream), frames, system.channels_);
}

bool AudioSystem::LoadClip(const std::string& name) {
    const std::string path = (folder_ / (name + ".wav")).string();
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &data, &length)) {
        log_.Info("sound: cannot read '{}' ({})", path, SDL_GetError());
        return false;
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, 1,
                          SampleRate) < 0) {
        log_.Info("sound: cannot convert '{}' ({})", path, SDL_GetError());
        SDL_FreeWAV(data);
        return false;
    }
    // The conversion runs in place and may need up to `len_mult` times the input size along the
    // way.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * std::max(1, convert.len_mult));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        log_.Info("sound: cannot convert '{}' ({})", path, SDL_GetError());
        return false;
    }
    // For example, 4000 bytes of 16-bit stereo at 44100 Hz become 2000 bytes of mono, which is
    // 1000 samples.
    const int converted = convert.needed ? convert.len_cvt : static_cast<int>(length);
    std::vector<std::int16_t> samples(static_cast<size_t>(converted) / sizeof(std::int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
    SDL_LockAudioDevice(device_);
    mixer_.AddClip(name, std::move(samples));
    SDL_UnlockAudioDevice(device_);
    return true;
}

void AudioSystem::Play(const std::string& name, float volume) {
    ++requests_;
    if (device_ == 0) return;
    if (!mixer_.HasClip(name) && !LoadClip(name)) {
        // Remembered as an empty clip so a missing file is reported once.
        SDL_LockAudioDevice(device_);
        mixer_.AddClip(name, {});
        SDL_UnlockAudioDevice(device_);
        return;
    }
    SDL_LockAudioDevice(device_);
    mixer_.Play(name, volume);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace Engine
