#pragma once
#include <cstdint>
#include <random>

#include "engine/core/RuntimeModule.h"

namespace Engine {

/// The game's one shared random generator. A seed makes every draw reproducible on any
/// machine and standard library: the engine is std::mt19937_64 (its output is fixed by the
/// language) and the mappings to ranges are our own, not the library's distributions.
class Random : public RuntimeModule {
  public:
    /// Seeded from the system's random device; GetSeed() tells which seed was drawn.
    Random();
    /// Seeded with `seed`.
    explicit Random(std::uint64_t seed);

    /// Restarts the sequence from `seed`.
    void SetSeed(std::uint64_t seed);
    /// The seed the current sequence started from.
    std::uint64_t GetSeed() const { return seed_; }

    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float between min and max, both ends included (either order).
    float Range(float min, float max);
    /// Uniform float in [0, 1], both ends included.
    float Value();
    /// The next raw 64 bits.
    std::uint64_t NextBits() { return engine_(); }

  private:
    std::uint64_t seed_ = 0;
    std::mt19937_64 engine_;
};

}  // namespace Engine
