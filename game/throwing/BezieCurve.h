#pragma once
#include "engine/math/Math.h"

namespace Bowling {

/// An aimed throw: the offsets of the second control point and of the end point from the
/// ball's start, plus the world height the flight runs at.
struct BezieCurve {
    Engine::Vector3 offsetForSecond{0.0f};
    Engine::Vector3 offsetForThird{0.0f};
    float yOffsetEnd = 0.0f;

    /// Designer fields: "offsetForSecond", "offsetForThird", "yOffsetEnd".
    static void DescribeFields(auto& fields) {
        fields.Field("offsetForSecond", &BezieCurve::offsetForSecond);
        fields.Field("offsetForThird", &BezieCurve::offsetForThird);
        fields.Field("yOffsetEnd", &BezieCurve::yOffsetEnd);
    }
};

}  // namespace Bowling
