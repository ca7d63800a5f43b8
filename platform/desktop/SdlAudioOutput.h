#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace Engine {
class Log;
}

namespace Desktop {

/// Sound through SDL2's audio device, filled from SDL's audio thread.
class SdlAudioOutput : public Engine::AudioOutput {
  public:
    /// Opens the device at `sampleRate`, or nullptr (and an information line in `log`) when the
    /// machine has nothing to play sound on.
    static std::unique_ptr<SdlAudioOutput> Open(int sampleRate, Fill fill, Engine::Log& log);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    /// Locks the device around `change`.
    void WhileHeld(const std::function<void()>& change) override;
    /// Reads and converts the file with SDL.
    bool ReadClip(const std::filesystem::path& path, std::vector<std::int16_t>& samples,
                  std::string& error) override;

  private:
    SdlAudioOutput(int sampleRate, Fill fill) : sampleRate_(sampleRate), fill_(std::move(fill)) {}
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    int sampleRate_;
    Fill fill_;
    std::uint32_t device_ = 0;
    int channels_ = 2;
    bool subsystemStarted_ = false;
};

}  // namespace Desktop
