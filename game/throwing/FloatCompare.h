#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace Bowling::FloatCompare {

/// Equal within float rounding: relative to the larger magnitude, with a floor near zero.
inline bool Approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

}  // namespace Bowling::FloatCompare
