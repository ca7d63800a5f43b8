#pragma once
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Core {

/// Where the application's focus and pause changes enter the game's services, which get no
/// engine calls of their own. One lives for the whole run, on an object that survives scene
/// loads, made from the template resource "MonoEventsBroadcaster".
class MonoEventsBroadcaster : public Engine::Component {
  public:
    MonoEventsBroadcaster();

    /// The application gained (true) or lost focus.
    Engine::Event<bool> ApplicationFocus;
    /// The application was paused (true) or resumed.
    Engine::Event<bool> ApplicationPause;

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
};

}  // namespace Core
