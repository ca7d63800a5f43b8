#include "engine/routines/Routine.h"

namespace Engine {

Routine::Routine(const Time& time, Task<> root, Component* owner)
    : time_(time), root_(std::move(root)), owner_(owner), ownerKey_(owner), hasOwner_(owner) {
    if (root_.frame_) {
        root_.frame_.promise().routine = this;
        resumePoint_ = root_.frame_;
    }
    ready_ = [] { return true; };
}

void Routine::Suspend(std::coroutine_handle<> resumePoint, std::function<bool()> ready) {
    resumePoint_ = resumePoint;
    ready_ = std::move(ready);
    suspendedInFrame_ = time_.FrameCount();
}

bool Routine::IsReady(std::int64_t frame) const {
    // Never in the pass that parked it: a loop of zero-second waits still yields each frame.
    return resumePoint_ && frame > suspendedInFrame_ && ready_();
}

bool Routine::Resume() {
    if (finished_ || !resumePoint_) return true;
    running_ = true;
    std::coroutine_handle<> next = std::exchange(resumePoint_, {});
    ready_ = nullptr;
    next.resume();
    running_ = false;
    if (root_.IsDone()) {
        finished_ = true;
        return true;
    }
    return static_cast<bool>(resumePoint_);
}

void Routine::RethrowFailure() {
    if (failureTaken_ || !root_.IsDone()) return;
    failureTaken_ = true;
    if (auto failure = root_.frame_.promise().exception) std::rethrow_exception(failure);
}

void Routine::Destroy() {
    if (running_) {
        stopRequested_ = true;
        return;
    }
    finished_ = true;
    resumePoint_ = {};
    ready_ = nullptr;
    // Moved out first: destructors of the frame's locals may look at this routine again.
    Task<> doomed = std::move(root_);
}

}  // namespace Engine
