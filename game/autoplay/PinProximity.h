#pragma once
#include <cstddef>
#include <vector>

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
    static constexpr size_t LaneCount = sizeof(Lanes) / sizeof(float);

    size_t count = 0;
    float reachSquared = 0.0f;
    std::vector<Lanes> xs;
    std::vector<Lanes> zs;
    std::vector<Lanes> nearestSquared;
};

}  // namespace Bowling
