/*
 * Drives routines from their start to their end. Launch lists a task and runs it to its first
 * wait; later OnRoutines resumes it through the same Step once that wait is over. Stopping
 * destroys a routine's frames but leaves its entry in the shared list, which only Sweep shortens,
 * so the pass can walk by index. A routine can't be destroyed while it runs, so Step carries out a
 * stop requested meanwhile.
 */
#include "engine/routines/CoroutineScheduler.h"

#include <algorithm>

namespace Engine {

CoroutineScheduler::CoroutineScheduler(Runtime& runtime) : runtime_(runtime) {
    deactivations_ = runtime.ComponentDeactivated.Subscribe(
        [this](Component& component) { StopRoutines(component); });
}

CoroutineScheduler::~CoroutineScheduler() {
    // Set first, so that a frame local whose destructor starts a routine gets an empty handle from
    // Launch instead of adding a new entry during StopAll.
    shuttingDown_ = true;
    deactivations_.Reset();
    StopAll();
}

RoutineHandle CoroutineScheduler::StartRoutine(Task<> task) {
    return Launch(std::move(task), nullptr);
}

RoutineHandle CoroutineScheduler::StartRoutine(Component& owner, Task<> task) {
    if (!owner.IsActiveAndEnabled()) {
        runtime_.GetLog().Error("routine not started: its owner on '{}' is not active",
                                owner.GetGameObject().GetName());
        return {};
    }
    return Launch(std::move(task), &owner);
}

RoutineHandle CoroutineScheduler::Launch(Task<> task, Component* owner) {
    if (shuttingDown_ || !task.IsValid()) return {};
    auto routine = std::make_shared<Routine>(runtime_.GetTime(), std::move(task), owner);
    // Listed before its first step, so that a deactivation of the owner during that step finds it
    // through StopRoutines.
    routines_.push_back(routine);
    Step(*routine);
    return RoutineHandle(routine);
}

void CoroutineScheduler::Step(Routine& routine) {
    const bool parked = routine.Resume();
    if (routine.HasCompleted()) {
        // Must come before Destroy, which drops the root frame that holds the exception.
        ReportFailure(routine);
        routine.Destroy();
        return;
    }
    if (!parked) {
        runtime_.GetLog().Error("routine stopped: it awaited something that never resumes it");
        routine.Destroy();
        return;
    }
    // It was stopped (or its owner went away) while it ran.
    if (routine.IsStopRequested()) {
        routine.Destroy();
        return;
    }
    if (routine.HasOwner()) {
        Component* owner = routine.GetOwner();
        if (!owner || !owner->IsActiveAndEnabled()) routine.Destroy();
    }
}

void CoroutineScheduler::ReportFailure(Routine& routine) {
    try {
        routine.RethrowFailure();
    } catch (const std::exception& error) {
        runtime_.GetLog().Error("routine failed: {}", error.what());
    } catch (...) {
        runtime_.GetLog().Error("routine failed with an unknown exception");
    }
}

void CoroutineScheduler::Stop(Routine& routine) {
    if (routine.IsFinished()) return;
    // A running routine is ended by Step as soon as it parks again.
    routine.Destroy();
}

void CoroutineScheduler::StopRoutine(const RoutineHandle& handle) {
    if (auto routine = handle.Lock()) Stop(*routine);
}

void CoroutineScheduler::StopRoutines(const Component& owner) {
    // Index loop over a copy: destroying frames may start or stop other routines.
    const auto snapshot = routines_;
    for (const auto& routine : snapshot) {
        if (routine->IsOwnedBy(owner)) Stop(*routine);
    }
}

void CoroutineScheduler::StopAll() {
    const auto snapshot = routines_;
    for (const auto& routine : snapshot) Stop(*routine);
    Sweep();
}

size_t CoroutineScheduler::RunningCount() const {
    // Ended routines stay listed until the next Sweep, so the size of the list could be too high.
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const auto& r) { return !r->IsFinished(); }));
}

void CoroutineScheduler::OnRoutines() {
    const std::int64_t frame = runtime_.GetTime().FrameCount();
    // Routines started during this pass are left for the next one.
    const size_t count = routines_.size();
    passing_ = true;
    // With three routines listed, a fourth started by the second is not visited: Launch has
    // already run it to its first wait.
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, not a reference into the list: a step may start a routine, and
        // the growing vector would then move its elements.
        const std::shared_ptr<Routine> routine = routines_[i];
        if (routine->IsFinished() || routine->IsRunning()) continue;
        if (routine->HasOwner()) {
            Component* owner = routine->GetOwner();
            if (!owner || !owner->IsActiveAndEnabled()) {
                routine->Destroy();
                continue;
            }
        }
        bool ready = false;
        try {
            // A routine parked in frame 10 is ready in frame 11 at the earliest. The wait's
            // condition runs here, outside the routine, so its exception can't reach the root task
            // and is logged on the spot.
            ready = routine->IsReady(frame);
        } catch (const std::exception& error) {
            runtime_.GetLog().Error("routine stopped: its wait failed: {}", error.what());
            routine->Destroy();
            continue;
        }
        if (ready) Step(*routine);
    }
    passing_ = false;
    Sweep();
}

void CoroutineScheduler::Sweep() {
    if (passing_) return;  // the pass walks the list by index; it sweeps when it is done
    std::erase_if(routines_, [](const auto& routine) { return routine->IsFinished(); });
}

RoutineHandle StartRoutine(Component& owner, Task<> task) {
    return owner.GetRuntime().GetModule<CoroutineScheduler>().StartRoutine(owner, std::move(task));
}

}  // namespace Engine
