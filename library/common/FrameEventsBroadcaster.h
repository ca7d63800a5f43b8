#pragma once
#include "engine/di/IDisposable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/events/Event.h"

namespace TorvaneCommon::Common {

/// Lets plain services hear the frame, late-frame and physics ticks and the end of the context
/// that drives this object.
class FrameEventsBroadcaster : public Engine::ITickable,
                               public Engine::ILateTickable,
                               public Engine::IFixedTickable,
                               public Engine::IDisposable {
  public:
    Engine::Event<> OnTick;
    Engine::Event<> OnLateTick;
    Engine::Event<> OnFixedTick;
    Engine::Event<> OnDispose;

    /// Raises `OnTick`.
    void Tick() override { OnTick.Invoke(); }
    /// Raises `OnLateTick`.
    void LateTick() override { OnLateTick.Invoke(); }
    /// Raises `OnFixedTick`.
    void FixedTick() override { OnFixedTick.Invoke(); }
    /// Raises `OnDispose`.
    void Dispose() override { OnDispose.Invoke(); }
};

}  // namespace TorvaneCommon::Common
