#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Where the game's sound goes: a stream of 16-bit samples the platform asks the game to fill
/// (SDL's device thread on the desktop, Web Audio in a browser).
class AudioOutput {
  public:
    /// Fills `frames` frames of `channels` interleaved samples, already zeroed; called by the
    /// platform, possibly on a thread of its own.
    using Fill = std::function<void(std::int16_t* out, int frames, int channels)>;

    virtual ~AudioOutput() = default;

    /// Runs `change` while no fill is in progress, so a fill never sees half of it.
    virtual void WhileHeld(const std::function<void()>& change) = 0;
    /// Reads the WAV file `path` as mono samples at the stream's rate; false with the reason in
    /// `error` when it cannot.
    virtual bool ReadClip(const std::filesystem::path& path, std::vector<std::int16_t>& samples,
                          std::string& error) = 0;
};

}  // namespace Engine
