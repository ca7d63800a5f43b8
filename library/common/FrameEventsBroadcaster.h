#pragma once
#include "engine/events/Event.h"

namespace TorvaneCommon::Common {

/// Lets plain services hear the frame, late-frame and physics ticks and the end of the context
/// that drives this object.
class FrameEventsBroadcaster {
  public:
    Engine::Event<> OnTick;
    Engine::Event<> OnLateTick;
    Engine::Event<> OnFixedTick;
    Engine::Event<> OnDispose;

    /// Raises `OnTick`.
    void Tick() { OnTick.Invoke(); }
    /// Raises `OnLateTick`.
    void LateTick() { OnLateTick.Invoke(); }
    /// Raises `OnFixedTick`.
    void FixedTick() { OnFixedTick.Invoke(); }
    /// Raises `OnDispose`.
    void Dispose() { OnDispose.Invoke(); }
};

}  // namespace TorvaneCommon::Common
