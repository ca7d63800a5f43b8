#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Mixes short sound effects into one stream: clips stored by name as mono 16-bit samples at
/// the output rate, each playing at its own volume. The sum never clips: at most a few voices
/// of one clip sound at once (a new one takes the place of the oldest), and a soft limiter
/// leaves quiet mixes untouched and bends loud ones under full scale. Holds no device; the audio
/// system feeds its output to one.
class SoundMixer {
  public:
    /// Voices of one clip that sound at once: twenty coins landing in a second stay a shower of
    /// distinct chimes instead of one loud smear.
    static constexpr size_t MaxVoicesPerClip = 4;
    /// Fraction of full scale below which the mix passes unchanged.
    static constexpr float LimiterKnee = 0.6f;
    /// Fraction of full scale the limited mix approaches and never reaches.
    static constexpr float LimiterCeiling = 0.95f;

    /// Stores `samples` (mono, at the output rate) under `name`, replacing any clip of that name.
    void AddClip(const std::string& name, std::vector<std::int16_t> samples);
    /// True when a clip is stored under `name`.
    bool HasClip(const std::string& name) const { return clips_.contains(name); }
    /// Starts the clip `name` at `volume` (0..1), in place of its oldest voice when it already
    /// has the most it may; false when there is no such clip.
    bool Play(const std::string& name, float volume = 1.0f);
    /// Clips playing now.
    size_t PlayingCount() const { return voices_.size(); }
    /// Writes the next `frames` frames of `channels` interleaved channels into `out`, the same
    /// mix in every channel, and drops the clips that have ended.
    void Mix(std::int16_t* out, int frames, int channels);
    /// The limiter's curve over a mix in full-scale units: unchanged up to the knee, then
    /// smoothly bent towards the ceiling, the same for both signs.
    static float Limit(float mix);

  private:
    struct Voice {
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        size_t position = 0;
        float volume = 1.0f;
    };

    std::map<std::string, std::shared_ptr<const std::vector<std::int16_t>>> clips_;
    // In the order they started, so the first voice of a clip is its oldest.
    std::vector<Voice> voices_;
};

}  // namespace Engine
