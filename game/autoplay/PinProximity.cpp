#include "game/autoplay/PinProximity.h"

#include <cmath>
#include <limits>

namespace Bowling {

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

}  // namespace

PinProximity::PinProximity(const std::vector<Engine::Vector3>& pins, float reach)
    : count(pins.size()), limit(Broadcast(LargestSquareWithin(reach))) {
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
