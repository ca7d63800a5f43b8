#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Engine {

class Routine;
class CoroutineScheduler;

namespace Detail {

/// What every task's promise carries: the routine whose chain of awaits it belongs to (set when
/// the task is started or awaited), the awaiting task to go back to, and a pending exception.
struct TaskPromiseBase {
    Routine* routine = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            // Straight back to the awaiting task; a routine's root returns to the scheduler.
            if (auto next = done.promise().continuation) return next;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    template <class U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& result) { value.emplace(std::forward<U>(result)); }
    T TakeResult() {
        if (exception) std::rethrow_exception(exception);
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() noexcept {}
    void TakeResult() {
        if (exception) std::rethrow_exception(exception);
    }
};

}  // namespace Detail

/// A coroutine that runs on the main thread under the CoroutineScheduler: it does nothing until
/// it is started as a routine or awaited by another task (`co_await std::move(task)` or
/// `co_await MakeTask()`), then runs until its first wait. Its result, or the exception it
/// ended with, goes to the awaiting task.
///
/// Lifetime: the Task owns its coroutine frame. Destroying the Task destroys the frame and,
/// through it, every task it is awaiting, without resuming any of them; their locals are
/// destroyed normally. A task can only be awaited as a temporary, so a frame being awaited is
/// always owned by the awaiting frame and cannot vanish underneath it.
template <class T = void>
class [[nodiscard]] Task {
  public:
    struct promise_type : Detail::TaskPromise<T> {
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };

    /// An empty task; awaiting it throws std::logic_error.
    Task() = default;
    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    /// True when the task holds a coroutine.
    bool IsValid() const { return static_cast<bool>(frame_); }
    /// True once the coroutine has returned or thrown.
    bool IsDone() const { return frame_ && frame_.done(); }

    struct Awaiter {
        std::coroutine_handle<promise_type> frame;
        bool await_ready() const noexcept { return !frame || frame.done(); }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) noexcept {
            static_assert(std::is_base_of_v<Detail::TaskPromiseBase, Promise>,
                          "tasks are awaited from other tasks");
            frame.promise().routine = awaiting.promise().routine;
            frame.promise().continuation = awaiting;
            return frame;  // start or continue the awaited task right away
        }
        T await_resume() {
            if (!frame) throw std::logic_error("awaited an empty task");
            return frame.promise().TakeResult();
        }
    };
    /// Runs the task to its end inside the awaiting task; yields its result or rethrows.
    Awaiter operator co_await() && noexcept { return Awaiter{frame_}; }

  private:
    friend class Routine;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
    void Reset() {
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    std::coroutine_handle<promise_type> frame_;
};

}  // namespace Engine
