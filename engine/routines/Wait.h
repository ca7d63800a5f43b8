#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/routines/AsyncOperation.h"
#include "engine/routines/Routine.h"

namespace Engine {

/// Something a task can `co_await` until a condition holds. Every wait lasts at least until
/// the next frame's routine pass, even when its condition already holds, so loops of waits
/// can never spin inside one frame.
class Wait {
  public:
    /// Builds the condition when the wait begins (so it can note the clock then); the
    /// condition is then asked once per routine pass.
    using Arm = std::function<std::function<bool()>(const Time&)>;
    explicit Wait(Arm arm) : arm_(std::move(arm)) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        static_assert(std::is_base_of_v<Detail::TaskPromiseBase, Promise>,
                      "waits are awaited from tasks");
        Routine& routine = *waiting.promise().routine;
        routine.Suspend(waiting, arm_(routine.GetTime()));
    }
    void await_resume() const noexcept {}

  private:
    Arm arm_;
};

/// Resumes in the next frame.
Wait WaitForNextFrame();
/// Resumes once `seconds` of game time have passed; stands still while the time scale is 0.
Wait WaitForSeconds(float seconds);
/// Resumes once `seconds` of real time have passed, whatever the time scale.
Wait WaitForSecondsRealtime(float seconds);
/// Resumes in the first routine pass, from the next frame on, in which `condition` is true.
Wait WaitUntil(std::function<bool()> condition);
/// Resumes once `operation` is done. The caller keeps `operation` alive while waiting.
Wait WaitFor(const AsyncOperation& operation);
/// Resumes once `operation` is done; the wait keeps the operation alive.
Wait WaitFor(std::shared_ptr<const AsyncOperation> operation);

}  // namespace Engine
