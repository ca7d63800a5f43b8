#include "engine/random/Random.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

std::uint64_t SeedFromDevice() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// 24 bits: every value maps to a float exactly, and the top value maps to 1 exactly.
constexpr std::uint64_t ValueBits = 24;
constexpr double ValueSteps = static_cast<double>((1ull << ValueBits) - 1);

}  // namespace

Random::Random() : Random(SeedFromDevice()) {}

Random::Random(std::uint64_t seed) {
    SetSeed(seed);
}

void Random::SetSeed(std::uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws from the incomplete last block are redrawn, so no value is favoured.
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = max - (max % span + 1) % span;
    std::uint64_t bits = engine_();
    while (bits > limit) bits = engine_();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(bits % span));
}

float Random::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    // Rounding may step one ulp past an end; the ends are part of the range, not beyond it.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    const std::uint64_t bits = engine_() >> (64 - ValueBits);
    return static_cast<float>(static_cast<double>(bits) / ValueSteps);
}

}  // namespace Engine
