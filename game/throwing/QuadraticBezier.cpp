/*
 * Evaluates a three-point curve and measures its length over the floor, ignoring height. Both
 * length overloads feed one summing loop: one works out each set of weights as it goes, the other
 * reads them from a list LengthWalk built beforehand. Both advance the parameter by the same
 * repeated addition, so they add the same chords in the same order.
 */
#include "game/throwing/QuadraticBezier.h"

#include <cmath>

namespace Bowling {

namespace {

/// The sum of the floor chords between the points of `path` at the weights `next` hands out
/// one by one, until it has none left.
template <class NextWeights>
float SumFloorChords(const QuadraticBezier& path, NextWeights next) {
    QuadraticBezier::Weights weights;
    // A walk with no points and a walk with one point both measure 0, since a chord needs two
    // points.
    if (!next(weights)) return 0.0f;
    float length = 0.0f;
    Engine::Vector2 previous = path.FloorPoint(weights);
    while (next(weights)) {
        const Engine::Vector2 current = path.FloorPoint(weights);
        const float dx = current.x - previous.x;
        const float dz = current.y - previous.y;
        length += std::sqrt(dx * dx + dz * dz);
        previous = current;
    }
    return length;
}

}  // namespace

QuadraticBezier QuadraticBezier::From(const Engine::Vector3& start, const BezieCurve& curve) {
    // Both offsets count from the start, so the end point does not depend on the middle one.
    return {start, start + curve.offsetForSecond, start + curve.offsetForThird};
}

Engine::Vector3 QuadraticBezier::Point(float t) const {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

float QuadraticBezier::HorizontalLength(float step) const {
    // Written as a negation so that NaN is turned away too; a zero step would never advance t and
    // the walk would not end.
    if (!(step > 0.0f)) return 0.0f;
    bool first = true;
    float t = 0.0f;
    return SumFloorChords(*this, [&](Weights& weights) {
        if (!first) {
            // With a step of 0.4 the points lie at 0, 0.4 and 0.8; the next value, 1.2, ends the
            // walk.
            t += step;
            if (!(t <= 1.0f)) return false;
        }
        first = false;
        weights = Weights::At(t);
        return true;
    });
}

std::vector<QuadraticBezier::Weights> QuadraticBezier::LengthWalk(float step) {
    std::vector<Weights> walk;
    if (!(step > 0.0f)) return walk;
    walk.push_back(Weights::At(0.0f));
    // Keep the repeated addition: computing i * step instead could round differently and change
    // the number of points or the length.
    for (float t = step; t <= 1.0f; t += step) walk.push_back(Weights::At(t));
    return walk;
}

float QuadraticBezier::HorizontalLength(const std::vector<Weights>& walk) const {
    // The lambda is passed by value but captures this index by reference, so the position in the
    // walk lives here.
    size_t next = 0;
    return SumFloorChords(*this, [&](Weights& weights) {
        if (next == walk.size()) return false;
        weights = walk[next++];
        return true;
    });
}

}  // namespace Bowling
