/*
 * Plays sound by letting SDL's audio thread pull samples: Open starts the audio subsystem and a
 * device, and from then on Callback asks fill_ for each block. The game's threads share state with
 * that callback, so they change it inside WhileHeld. ReadClip is separate from playback and turns
 * a WAV file into mono 16-bit samples at the rate the device was opened with.
 */
#include "platform/desktop/SdlAudioOutput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/log/Log.h"

namespace Desktop {

namespace {

/// Whether the machine has anything to play sound on: sound cards, or a sound server's socket.
/// Asking the audio drivers on a machine without either makes them print errors of their own.
bool HasAudioOutput() {
    namespace fs = std::filesystem;
    // Passing an error code keeps exists() from throwing; a path that cannot be examined counts as
    // absent.
    std::error_code error;
    // A driver or server named in the environment may need neither a local card nor a local
    // socket, so the decision is left to SDL.
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    if (fs::exists("/dev/snd", error)) return true;
    if (const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR")) {
        const fs::path folder(runtimeDir);
        return fs::exists(folder / "pulse" / "native", error) ||
               fs::exists(folder / "pipewire-0", error);
    }
    return false;
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(int sampleRate, Fill fill, Engine::Log& log) {
    if (!HasAudioOutput()) {
        log.Info("sound: no sound card or sound server, playing silently");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Info("sound: no audio ({}), playing silently", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(sampleRate, std::move(fill)));
    // Set before anything else can fail, so that an early return below lets the destructor balance
    // SDL_InitSubSystem.
    output->subsystemStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = &SdlAudioOutput::Callback;
    // The object stays at its heap address when the unique_ptr is moved to the caller, so SDL can
    // keep this raw pointer until the device closes.
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // Only the channel count may differ from what was asked; SDL converts any other difference
    // itself, so fill_ can rely on the sample rate and the 16-bit format.
    output->device_ =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (output->device_ == 0) {
        log.Info("sound: no audio device ({}), playing silently", SDL_GetError());
        return nullptr;
    }
    output->channels_ = obtained.channels;
    // SDL opens devices paused. Starting only now means the first callback already sees the real
    // channels_.
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing the device ends the callbacks, so it must come before fill_ is destroyed and the
    // subsystem is released.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    // A frame is one sample for every channel: 2048 bytes in stereo are 1024 samples, or 512
    // frames.
    const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / output.channels_;
    // Whatever fill_ leaves unwritten plays as silence.
    std::memset(stream, 0, static_cast<size_t>(bytes));
    output.fill_(reinterpret_cast<std::int16_t*>(stream), frames, output.channels_);
}

void SdlAudioOutput::WhileHeld(const std::function<void()>& change) {
    // SDL holds the same lock while it runs the callback, so fill_ never runs during the change.
    SDL_LockAudioDevice(device_);
    change();
    SDL_UnlockAudioDevice(device_);
}

bool SdlAudioOutput::ReadClip(const std::filesystem::path& path, std::vector<std::int16_t>& samples,
                              std::string& error) {
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &data, &length)) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq,
                          AUDIO_S16SYS, 1, sampleRate_) < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(data);
        return false;
    }
    // SDL converts in place and the data may grow on the way, so the buffer is len_mult times the
    // source's length.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * std::max(1, convert.len_mult));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        error = SDL_GetError();
        return false;
    }
    // len_cvt is set by the conversion alone; without one the source's length stands. For example,
    // 1000 bytes of 8-bit mono at the same rate become 2000 bytes, or 1000 samples.
    const int converted = convert.needed ? convert.len_cvt : static_cast<int>(length);
    samples.resize(static_cast<size_t>(converted) / sizeof(std::int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
    return true;
}

}  // namespace Desktop
