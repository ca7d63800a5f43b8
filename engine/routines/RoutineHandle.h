#pragma once
#include <memory>

#include "engine/routines/Wait.h"

namespace Engine {

/// A weak reference to a started routine. Safe to keep after the routine has ended.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Routine> routine) : routine_(std::move(routine)) {}

    /// True while the routine has neither returned, thrown nor been stopped.
    bool IsRunning() const {
        auto routine = routine_.lock();
        return routine && !routine->IsFinished();
    }
    /// The routine, or null once the scheduler has let go of it.
    std::shared_ptr<Routine> Lock() const { return routine_.lock(); }

    /// `co_await handle` resumes once the routine has ended in any way (never awaits itself).
    Wait operator co_await() const {
        return Wait([routine = routine_](const Time&) {
            return [routine] {
                auto alive = routine.lock();
                return !alive || alive->IsFinished();
            };
        });
    }

  private:
    std::weak_ptr<Routine> routine_;
};

}  // namespace Engine
