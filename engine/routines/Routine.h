#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Task.h"
#include "engine/time/Time.h"

namespace Engine {

/// One started routine: the task at the root of a chain of awaits, the owner it is tied to and
/// the wait it is suspended on. Owned by the CoroutineScheduler; users hold a RoutineHandle.
class Routine {
  public:
    /// Takes over `root` (not yet started). `owner` may be null for routines that run until done.
    Routine(const Time& time, Task<> root, Component* owner);
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    /// Parks the routine until `ready` returns true in a later routine pass; `resumePoint` is
    /// the innermost suspended task. Called by the awaitables.
    void Suspend(std::coroutine_handle<> resumePoint, std::function<bool()> ready);
    /// The clocks the waits read.
    const Time& GetTime() const { return time_; }

    /// Whether it was started with an owner component.
    bool HasOwner() const { return hasOwner_; }
    /// The owner component; null once destroyed or when there is none.
    Component* GetOwner() const { return owner_.Get(); }
    /// True when tied to `component` (compares addresses only; never dereferences).
    bool IsOwnedBy(const Component& component) const { return ownerKey_ == &component; }

    /// True when the parked wait is satisfied in the frame `frame`.
    bool IsReady(std::int64_t frame) const;
    /// Runs the routine until it suspends again or ends. Returns false when it suspended on
    /// something that is not a routine wait, which would leave it parked for ever.
    bool Resume();
    /// True while Resume runs.
    bool IsRunning() const { return running_; }
    /// True once it has ended, by returning, by throwing or by being stopped.
    bool IsFinished() const { return finished_; }
    /// True when the root task ended by returning or throwing.
    bool HasCompleted() const { return root_.IsDone(); }
    /// Rethrows the exception the root task ended with, if any.
    void RethrowFailure();
    /// Ends it at once: destroys every frame of the chain without resuming any. While it runs,
    /// only notes the request; the scheduler destroys it when the running step returns.
    void Destroy();
    /// True when Destroy was called while it ran.
    bool IsStopRequested() const { return stopRequested_; }

  private:
    const Time& time_;
    Task<> root_;
    Handle<Component> owner_;
    const Component* ownerKey_ = nullptr;
    bool hasOwner_ = false;
    std::coroutine_handle<> resumePoint_;
    std::function<bool()> ready_;
    std::int64_t suspendedInFrame_ = 0;
    bool running_ = false;
    bool finished_ = false;
    bool failureTaken_ = false;
    bool stopRequested_ = false;
};

}  // namespace Engine
