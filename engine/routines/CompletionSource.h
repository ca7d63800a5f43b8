#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/routines/Routine.h"

namespace Engine {

namespace Detail {
template <class T>
using StoredResult = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct CompletionState {
    std::optional<StoredResult<T>> result;
    std::exception_ptr failure;
    bool abandoned = false;
    bool IsSettled() const { return result || failure || abandoned; }
};
}  // namespace Detail

/// The waiting side of a CompletionSource: `co_await` it for the result. Copies share the
/// result; every awaiter gets a copy of it.
template <class T = void>
class Awaitable {
  public:
    Awaitable() = default;
    explicit Awaitable(std::shared_ptr<Detail::CompletionState<T>> state)
        : state_(std::move(state)) {}

    /// True once a result or a failure was set, or the source was dropped without one.
    bool IsDone() const { return !state_ || state_->IsSettled(); }

    bool await_ready() const noexcept { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        static_assert(std::is_base_of_v<Detail::TaskPromiseBase, Promise>,
                      "awaitables are awaited from tasks");
        waiting.promise().routine->Suspend(waiting,
                                           [state = state_] { return state->IsSettled(); });
    }
    /// The result; rethrows a set failure; throws std::logic_error when the source was dropped
    /// without a result (or the awaitable is empty), so a forgotten answer fails visibly.
    T await_resume() const {
        if (!state_ || state_->abandoned) {
            throw std::logic_error("completion source dropped without a result");
        }
        if (state_->failure) std::rethrow_exception(state_->failure);
        if constexpr (!std::is_void_v<T>) return *state_->result;
    }

  private:
    std::shared_ptr<Detail::CompletionState<T>> state_;
};

/// A result that arrives later (an ad's outcome, a web answer, the end of an animation): the
/// producer keeps the source and calls SetResult on the main thread; routines await
/// GetAwaitable() and resume in the next routine pass. Dropping the source without a result
/// makes its awaiters fail instead of waiting for ever.
template <class T = void>
class CompletionSource {
  public:
    CompletionSource() : state_(std::make_shared<Detail::CompletionState<T>>()) {}
    CompletionSource(CompletionSource&&) noexcept = default;
    CompletionSource& operator=(CompletionSource&& other) noexcept {
        if (this != &other) {
            Abandon();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    CompletionSource(const CompletionSource&) = delete;
    CompletionSource& operator=(const CompletionSource&) = delete;
    ~CompletionSource() { Abandon(); }

    /// What routines await.
    Awaitable<T> GetAwaitable() const { return Awaitable<T>(state_); }
    /// True once a result or failure was set.
    bool IsDone() const { return state_ && state_->IsSettled(); }

    /// Sets the result; returns false (and changes nothing) when one was already set.
    template <class... Value>
    bool TrySetResult(Value&&... value) {
        if (!state_ || state_->IsSettled()) return false;
        state_->result.emplace(std::forward<Value>(value)...);
        return true;
    }
    /// Sets the result; throws std::logic_error when one was already set.
    template <class... Value>
    void SetResult(Value&&... value) {
        if (!TrySetResult(std::forward<Value>(value)...)) {
            throw std::logic_error("completion source already has a result");
        }
    }
    /// Makes the awaiters rethrow `failure`; returns false when already settled.
    bool TrySetException(std::exception_ptr failure) {
        if (!state_ || state_->IsSettled()) return false;
        state_->failure = std::move(failure);
        return true;
    }

  private:
    void Abandon() {
        if (state_ && !state_->IsSettled()) state_->abandoned = true;
    }
    std::shared_ptr<Detail::CompletionState<T>> state_;
};

}  // namespace Engine
