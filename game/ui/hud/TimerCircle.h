#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Task.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Bowling {

/// The dead overlay's countdown: a radially filled circle that empties over the countdown and
/// the whole seconds left in its middle. It runs on game time, so it stands still while the
/// game clock is stopped, and deactivating its object stops it silently. One started on an
/// inactive object (a designer slip) is logged and runs unseen, so its end still comes.
class TimerCircle : public Engine::Component {
  public:
    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::Text> _text;
    /// Raised when a countdown has run out, after its callback.
    Engine::Event<> _event;

    static void DescribeFields(auto& fields) {
        fields.Field("_image", &TimerCircle::_image);
        fields.Field("_text", &TimerCircle::_text);
    }

    /// Counts `seconds` down, then calls `callback` and raises `_event`; a running countdown
    /// is stopped first.
    void StartTimer(float seconds, std::function<void()> callback);
    /// Stops the countdown without calling anything.
    void Pause();
    /// Stops the countdown without calling anything.
    void Stop();
    /// Game time at which the countdown ends.
    double TimeToEnd() const { return timeToEnd; }

  private:
    Engine::Task<> Countdown(float seconds, std::function<void()> callback);

    double timeToEnd = 0.0;
    Engine::RoutineHandle routine_;
};

}  // namespace Bowling
