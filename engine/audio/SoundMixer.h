#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Mixes short sound effects into one stream: clips stored by name as mono 16-bit samples at
/// the output rate, any number of them playing at once, each at its own volume, clipped to the
/// 16-bit range. Holds no device; the audio system feeds its output to one.
class SoundMixer {
  public:
    /// Stores `samples` (mono, at the output rate) under `name`, replacing any clip of that name.
    void AddClip(const std::string& name, std::vector<std::int16_t> samples);
    /// True when a clip is stored under `name`.
    bool HasClip(const std::string& name) const { return clips_.contains(name); }
    /// Starts the clip `name` at `volume` (0..1); false when there is no such clip.
    bool Play(const std::string& name, float volume = 1.0f);
    /// Clips playing now.
    size_t PlayingCount() const { return voices_.size(); }
    /// Writes the next `frames` frames of `channels` interleaved channels into `out`, the same
    /// mix in every channel, and drops the clips that have ended.
    void Mix(std::int16_t* out, int frames, int channels);

  private:
    struct Voice {
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        size_t position = 0;
        float volume = 1.0f;
    };

    std::map<std::string, std::shared_ptr<const std::vector<std::int16_t>>> clips_;
    std::vector<Voice> voices_;
};

}  // namespace Engine
