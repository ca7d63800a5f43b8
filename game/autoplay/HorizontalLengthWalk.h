#pragma once
#include <vector>

#include "game/throwing/QuadraticBezier.h"

namespace Bowling {

/// QuadraticBezier::HorizontalLength for one step, with the parameters it walks and their
/// weights worked out once: the planner measures hundreds of paths with the same step.
class HorizontalLengthWalk {
  public:
    /// The walk of `step`.
    explicit HorizontalLengthWalk(float step);

    /// The same float as path.HorizontalLength(step).
    float Length(const QuadraticBezier& path) const;

  private:
    std::vector<QuadraticBezier::Weights> weights;  // at 0, step, 2 step, ... while at most 1
};

}  // namespace Bowling
