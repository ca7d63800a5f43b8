#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundMixer.h"
#include "engine/core/RuntimeModule.h"

namespace Engine {

class Log;
class Platform;

/// Sound effects through the platform's audio output: plays WAV files from one folder by name
/// ("Throw" plays Throw.wav), loaded on first use. Without an audio device, when switched off
/// (headless runs, --mute) or for a missing file it stays silent and says so once in the log;
/// the game never notices. Sounds never feed back into the game, so headless play stays
/// deterministic.
class AudioSystem : public RuntimeModule {
  public:
    /// Opens the output of `platform` (none: silent); `soundsFolder` holds the WAV files.
    AudioSystem(Log& log, std::filesystem::path soundsFolder, Platform* platform);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Starts the sound `name` at `volume` (0..1); nothing when silent.
    void Play(const std::string& name, float volume = 1.0f);
    /// Whether an output device is open.
    bool HasDevice() const { return output_ != nullptr; }
    /// Sounds asked for so far, heard or not.
    std::uint64_t RequestCount() const { return requests_; }

    /// Output rate of the device (and of every stored clip).
    static constexpr int SampleRate = 44100;

  private:
    bool LoadClip(const std::string& name);

    Log& log_;
    std::filesystem::path folder_;
    SoundMixer mixer_;
    std::unique_ptr<AudioOutput> output_;
    std::uint64_t requests_ = 0;
};

}  // namespace Engine
