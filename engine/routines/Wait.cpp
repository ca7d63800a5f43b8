/*
 * Each function wraps its argument in an arm function that runs when a task starts waiting. Timed
 * waits read the clock there, and the condition it returns is what the routine polls.
 */
#include "engine/routines/Wait.h"

namespace Engine {

namespace {
// Frame times add up in floating point; a wait of exactly N frames must not slip to N + 1.
constexpr double ClockTolerance = 1e-6;
}  // namespace

Wait WaitForNextFrame() {
    return Wait([](const Time&) { return [] { return true; }; });
}

Wait WaitForSeconds(float seconds) {
    return Wait([seconds](const Time& time) {
        // The deadline counts from the start of the await, not from the creation of the Wait:
        // awaited at game time 10 with 2 seconds, it ends at 12.
        const double end = time.GameTime() + seconds;
        return [&time, end] { return time.GameTime() + ClockTolerance >= end; };
    });
}

Wait WaitForSecondsRealtime(float seconds) {
    return Wait([seconds](const Time& time) {
        const double end = time.RealTime() + seconds;
        return [&time, end] { return time.RealTime() + ClockTolerance >= end; };
    });
}

Wait WaitUntil(std::function<bool()> condition) {
    return Wait([condition = std::move(condition)](const Time&) { return condition; });
}

Wait WaitFor(const AsyncOperation& operation) {
    return Wait([&operation](const Time&) { return [&operation] { return operation.IsDone(); }; });
}

Wait WaitFor(std::shared_ptr<const AsyncOperation> operation) {
    return Wait([operation = std::move(operation)](const Time&) {
        return [operation] { return operation->IsDone(); };
    });
}

}  // namespace Engine
