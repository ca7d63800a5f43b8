#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/math/Math.h"

namespace Bowling {

/// How near a predicted ball track comes to each standing pin, on the floor plane. The planner
/// measures every pin against every step of hundreds of tracks per throw, so the pins sit in
/// lanes of four that one step measures at once, and distances stay squared until read.
class PinProximity {
  public:
    /// Pins at `pins`, in reach of the ball when their centres are at most `reach` apart.
    PinProximity(const std::vector<Engine::Vector3>& pins, float reach);

    /// Forgets the track measured so far.
    void Reset();
    /// Measures the step from `from` to `to`; true when it passes within reach of a pin.
    bool Pass(const Engine::Vector3& from, const Engine::Vector3& to);
    /// The nearest the track has come to pin `index` (float max before any step).
    float Nearest(size_t index) const;
    /// The number of pins.
    size_t Count() const { return count; }

    /// The largest float whose square root is at most `distance`: comparing a squared distance
    /// with it decides exactly as comparing the distance's square root with `distance`.
    static float LargestSquareWithin(float distance);

  private:
    using Lanes = float __attribute__((vector_size(16)));
    using LaneMask = decltype(Lanes{} < Lanes{});
    static constexpr size_t LaneCount = sizeof(Lanes) / sizeof(float);

    static Lanes Broadcast(float value) { return Lanes{value, value, value, value}; }
    /// std::max(value, low) in each lane, NaN and signed zeros included.
    static Lanes AtLeast(Lanes value, Lanes low);
    /// std::min(value, high) in each lane, NaN and signed zeros included.
    static Lanes AtMost(Lanes value, Lanes high);
    /// Measures the pins of `group` against the segment from `from` along `along`, whose
    /// closest points lie at `t` along it; the lanes within reach set `reached`.
    void Measure(size_t group, float fromX, float fromZ, float alongX, float alongZ, Lanes t,
                 LaneMask& reached);

    size_t count = 0;
    Lanes limit{};  // the largest squared distance within reach, in every lane
    std::vector<Lanes> xs;
    std::vector<Lanes> zs;
    std::vector<Lanes> nearestSquared;
};

// Inline: the planner calls it once per predicted frame, and each lane computes what a plain
// point-to-segment distance on (x, z) computes, operation for operation, so the planner's
// choices do not depend on how many pins share a lane.
inline bool PinProximity::Pass(const Engine::Vector3& from, const Engine::Vector3& to) {
    const float fromX = from.x;
    const float fromZ = from.z;
    const float alongX = to.x - fromX;
    const float alongZ = to.z - fromZ;
    const float lengthSquared = alongX * alongX + alongZ * alongZ;
    LaneMask reached{};
    if (lengthSquared > 0.0f) {
        const Lanes zero = Broadcast(0.0f);
        const Lanes one = Broadcast(1.0f);
        for (size_t group = 0; group < xs.size(); ++group) {
            const Lanes towardX = xs[group] - fromX;
            const Lanes towardZ = zs[group] - fromZ;
            // std::clamp is std::min(std::max(t, 0), 1).
            const Lanes t =
                AtMost(AtLeast((towardX * alongX + towardZ * alongZ) / lengthSquared, zero), one);
            Measure(group, fromX, fromZ, alongX, alongZ, t, reached);
        }
    } else {
        // A step of no length: every pin is measured from its start.
        for (size_t group = 0; group < xs.size(); ++group) {
            Measure(group, fromX, fromZ, alongX, alongZ, Broadcast(0.0f), reached);
        }
    }
    // Any lane set: the mask read as two words takes two instructions instead of a loop.
    std::uint64_t words[2];
    static_assert(sizeof(words) == sizeof(reached));
    std::memcpy(words, &reached, sizeof(words));
    return (words[0] | words[1]) != 0;
}

inline void PinProximity::Measure(size_t group, float fromX, float fromZ, float alongX,
                                  float alongZ, Lanes t, LaneMask& reached) {
    const Lanes offsetX = (fromX + alongX * t) - xs[group];
    const Lanes offsetZ = (fromZ + alongZ * t) - zs[group];
    const Lanes squared = offsetX * offsetX + offsetZ * offsetZ;
    Lanes& nearest = nearestSquared[group];
    nearest = AtMost(nearest, squared);
    reached |= squared <= limit;
}

// The SSE forms compare in std::max's and std::min's order: the instruction returns its second
// operand when the first comparison fails, as the standard functions return their first.
inline PinProximity::Lanes PinProximity::AtLeast(Lanes value, Lanes low) {
#if defined(__SSE__)
    return _mm_max_ps(low, value);
#else
    return value < low ? low : value;
#endif
}

inline PinProximity::Lanes PinProximity::AtMost(Lanes value, Lanes high) {
#if defined(__SSE__)
    return _mm_min_ps(high, value);
#else
    return high < value ? high : value;
#endif
}

}  // namespace Bowling
