#pragma once
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Task.h"

namespace Engine {

/// Runs timed routines on the main thread. A started routine runs at once until its first wait;
/// afterwards each frame's routine pass (after Update) resumes every routine whose wait is over.
///
/// Stopping rules. A routine started with an owner component stops when that component is
/// disabled, its object is deactivated, or it is destroyed; one without an owner runs until it
/// returns or throws. Stopping destroys the routine's frames (all locals are destroyed, nothing
/// is resumed). A routine that stops itself, for instance by deactivating its own object, runs
/// on to its next wait and is destroyed there. An exception that leaves a routine is written to
/// the log as an error and ends that routine only. At shutdown every routine is destroyed.
class CoroutineScheduler : public RuntimeModule {
  public:
    /// Listens to `runtime`'s component deactivations; `runtime` outlives the scheduler.
    explicit CoroutineScheduler(Runtime& runtime);
    ~CoroutineScheduler() override;

    /// Starts a routine that runs until done.
    RoutineHandle StartRoutine(Task<> task);
    /// Starts a routine tied to `owner`. When `owner` is not active and enabled, nothing runs:
    /// the task is dropped, an error is logged and the handle reads not running.
    RoutineHandle StartRoutine(Component& owner, Task<> task);
    /// Stops a routine; ended or empty handles are ignored.
    void StopRoutine(const RoutineHandle& routine);
    /// Stops every routine tied to `owner`.
    void StopRoutines(const Component& owner);
    /// Stops every routine.
    void StopAll();
    /// Routines that have not ended.
    size_t RunningCount() const;

    /// Resumes the routines whose waits are over.
    void OnRoutines() override;

  private:
    RoutineHandle Launch(Task<> task, Component* owner);
    void Step(Routine& routine);
    void Stop(Routine& routine);
    void ReportFailure(Routine& routine);
    void Sweep();

    Runtime& runtime_;
    std::vector<std::shared_ptr<Routine>> routines_;
    Subscription deactivations_;
    bool shuttingDown_ = false;
    bool passing_ = false;
};

/// Starts `task` as a routine of `owner` on the scheduler of the owner's runtime.
RoutineHandle StartRoutine(Component& owner, Task<> task);

}  // namespace Engine
