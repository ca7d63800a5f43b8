#pragma once

namespace Engine {

/// An engine service that takes part in the frame loop (physics, rendering, input, routines,
/// tweens...). Runtime calls each hook once per frame, in the order the modules were added.
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;

    /// Before anything else in a frame, input included: for services that must know a frame is
    /// under way before any of its passes calls into them (the scene manager holds loads).
    virtual void OnFrameBegin() {}
    /// First pass of a frame: pointer events, window events, queued main-thread work.
    virtual void OnInput() {}
    /// After components' FixedUpdate, once per physics tick: step the simulation and deliver
    /// contact and trigger calls.
    virtual void OnPhysicsTick(float fixedDeltaTime) {}
    /// After the frame ticks: resume timed routines.
    virtual void OnRoutines() {}
    /// After routines: advance tweens.
    virtual void OnTweens() {}
    /// After late ticks: draw the frame.
    virtual void OnRender() {}
    /// After deferred destruction, last in the frame.
    virtual void OnFrameEnd() {}
};

}  // namespace Engine
