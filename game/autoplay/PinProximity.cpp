#include "game/autoplay/PinProximity.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Bowling {

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

}  // namespace

PinProximity::PinProximity(const std::vector<Engine::Vector3>& pins, float reach)
    : count(pins.size()), reachSquared(LargestSquareWithin(reach)) {
    const size_t groups = (count + LaneCount - 1) / LaneCount;
    // Spare lanes hold no pin: NaN coordinates fail every comparison, so they never come
    // nearer nor into reach.
    const float none = std::numeric_limits<float>::quiet_NaN();
    xs.assign(groups, Lanes{none, none, none, none});
    zs.assign(groups, Lanes{none, none, none, none});
    for (size_t i = 0; i < count; ++i) {
        xs[i / LaneCount][i % LaneCount] = pins[i].x;
        zs[i / LaneCount][i % LaneCount] = pins[i].z;
    }
    Reset();
}

void PinProximity::Reset() {
    nearestSquared.assign(xs.size(), Lanes{Infinity, Infinity, Infinity, Infinity});
}

// Each lane computes what a plain point-to-segment distance on (x, z) computes, operation for
// operation, so the planner's choices do not depend on how many pins share a lane.
bool PinProximity::Pass(const Engine::Vector3& from, const Engine::Vector3& to) {
    const float fromX = from.x;
    const float fromZ = from.z;
    const float alongX = to.x - fromX;
    const float alongZ = to.z - fromZ;
    const float lengthSquared = alongX * alongX + alongZ * alongZ;
    const Lanes zero{0.0f, 0.0f, 0.0f, 0.0f};
    const Lanes one{1.0f, 1.0f, 1.0f, 1.0f};
    const Lanes limit{reachSquared, reachSquared, reachSquared, reachSquared};
    decltype(zero < one) reached{};
    for (size_t group = 0; group < xs.size(); ++group) {
        const Lanes towardX = xs[group] - fromX;
        const Lanes towardZ = zs[group] - fromZ;
        Lanes t = zero;
        if (lengthSquared > 0.0f) {
            t = (towardX * alongX + towardZ * alongZ) / lengthSquared;
            t = t < zero ? zero : t;
            t = one < t ? one : t;
        }
        const Lanes offsetX = (fromX + alongX * t) - xs[group];
        const Lanes offsetZ = (fromZ + alongZ * t) - zs[group];
        const Lanes squared = offsetX * offsetX + offsetZ * offsetZ;
        Lanes& nearest = nearestSquared[group];
        nearest = squared < nearest ? squared : nearest;
        reached |= squared <= limit;
    }
    // Any lane set: the mask read as two words takes two instructions instead of a loop.
    std::uint64_t words[2];
    static_assert(sizeof(words) == sizeof(reached));
    std::memcpy(words, &reached, sizeof(words));
    return (words[0] | words[1]) != 0;
}

float PinProximity::Nearest(size_t index) const {
    const float squared = nearestSquared[index / LaneCount][index % LaneCount];
    // The square root keeps the order of squares, so the root of the nearest square is the
    // nearest distance; a track that never came within float range reads as float max.
    return squared < Infinity ? std::sqrt(squared) : std::numeric_limits<float>::max();
}

float PinProximity::LargestSquareWithin(float distance) {
    if (std::isnan(distance) || distance < 0.0f) return -Infinity;
    if (std::isinf(distance)) return Infinity;
    float square = distance * distance;
    if (std::isinf(square)) square = std::numeric_limits<float>::max();
    // The rounded product can sit an ulp or two off the boundary of the rounded square root.
    while (square > 0.0f && std::sqrt(square) > distance) square = std::nextafter(square, 0.0f);
    while (std::sqrt(std::nextafter(square, Infinity)) <= distance) {
        square = std::nextafter(square, Infinity);
    }
    return square;
}

}  // namespace Bowling
