#pragma once
#include "engine/core/Component.h"

namespace Bowling {

/// Base of one dot of the stage bar: filled for a cleared stage, half filled for the stage in
/// play, empty for the rest. The base does nothing.
class BaseStageImage : public Engine::Component {
  public:
    /// The stage is done.
    virtual void Fill() {}
    /// The stage is in play.
    virtual void HalfFill() {}
    /// The stage is still to come.
    virtual void Reset() {}

    static void DescribeFields(auto&) {}
};

}  // namespace Bowling
