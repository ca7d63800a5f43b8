#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/SoundMixer.h"
#include "engine/core/RuntimeModule.h"

namespace Engine {

class Log;

/// Sound effects through SDL's audio: plays WAV files from one folder by name ("Throw" plays
/// Throw.wav), loaded on first use. Without an audio device, when switched off (headless runs,
/// --mute) or for a missing file it stays silent and says so once in the log; the game never
/// notices. Sounds never feed back into the game, so headless play stays deterministic.
class AudioSystem : public RuntimeModule {
  public:
    /// Opens the output device when `enabled`; `soundsFolder` holds the WAV files.
    AudioSystem(Log& log, std::filesystem::path soundsFolder, bool enabled);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Starts the sound `name` at `volume` (0..1); nothing when silent.
    void Play(const std::string& name, float volume = 1.0f);
    /// Whether an output device is open.
    bool HasDevice() const { return device_ != 0; }
    /// Sounds asked for so far, heard or not.
    std::uint64_t RequestCount() const { return requests_; }

    /// Output rate of the device (and of every stored clip).
    static constexpr int SampleRate = 44100;

  private:
    bool LoadClip(const std::string& name);
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    Log& log_;
    std::filesystem::path folder_;
    std::uint32_t device_ = 0;
    int channels_ = 2;
    bool subsystemStarted_ = false;
    SoundMixer mixer_;
    std::uint64_t requests_ = 0;
};

}  // namespace Engine
