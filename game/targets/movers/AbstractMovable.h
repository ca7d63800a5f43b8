#pragma once
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"

namespace Bowling {

/// Something a mover carries. It announces when it is done moving, which stops the mover.
class AbstractMovable : public Engine::Component {
  public:
    /// The carried object is done moving.
    Engine::Event<> OnEnd;

    /// The mover's report of its motion each frame; nothing by default.
    virtual void Move(bool onMove, const Engine::Vector3& moveDir, const Engine::Vector3& lookDir);
    /// Raises OnEnd.
    void End();
};

}  // namespace Bowling
