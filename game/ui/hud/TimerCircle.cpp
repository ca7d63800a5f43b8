#include "game/ui/hud/TimerCircle.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Bowling {

void TimerCircle::StartTimer(float seconds, std::function<void()> callback) {
    Stop();
    timeToEnd = GetRuntime().GetTime().GameTime() + seconds;
    if (IsActiveAndEnabled()) {
        routine_ = Engine::StartRoutine(*this, Countdown(seconds, std::move(callback)));
        return;
    }
    // A routine of an inactive object never runs, so the restart the overlay promised would
    // never come: the countdown runs unseen, on the scheduler's own, until Stop or its end.
    GetRuntime().GetLog().Error(
        "TimerCircle on '{}' was started while its object is inactive; it counts down unseen",
        GetGameObject().GetName());
    if (auto* scheduler = GetRuntime().FindModule<Engine::CoroutineScheduler>()) {
        routine_ = scheduler->StartRoutine(Countdown(seconds, std::move(callback)));
    }
}

void TimerCircle::Pause() {
    Stop();
}

void TimerCircle::Stop() {
    if (auto* scheduler = GetRuntime().FindModule<Engine::CoroutineScheduler>()) {
        scheduler->StopRoutine(routine_);
    }
    routine_ = {};
}

Engine::Task<> TimerCircle::Countdown(float seconds, std::function<void()> callback) {
    // An unseen countdown has no owner to end it with the object, so it checks for itself.
    Engine::Handle<TimerCircle> self = this;
    const Engine::Time& time = GetRuntime().GetTime();
    while (time.GameTime() < timeToEnd) {
        const float remaining = static_cast<float>(timeToEnd - time.GameTime());
        if (_image) _image->SetFillAmount(seconds > 0.0f ? remaining / seconds : 0.0f);
        if (_text) _text->SetText(std::to_string(static_cast<int>(std::trunc(remaining))));
        co_await Engine::WaitForNextFrame();
        if (!self) co_return;
    }
    // The callback may deactivate this object (the overlay hides on restart), which ends the
    // routine at its next wait; the event is raised all the same.
    if (callback) callback();
    if (self) _event.Invoke();
}

}  // namespace Bowling
