/*
 * Sends one configured quest event to the logger per click. The call field picks which of the
 * logger's three methods is used, and number goes along with two of them.
 */
#include "app/showcase/ShowcaseEventButton.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "library/quests/events/IEventsLogger.h"

namespace Larkspindle::Showcase {

void ShowcaseEventButton::Construct(TorvaneCommon::Quest::IEventsLogger& eventsLogger) {
    eventsLogger_ = &eventsLogger;
}

void ShowcaseEventButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        clicks_ = button->onClick.Subscribe([this] { Log(); });
}

void ShowcaseEventButton::Log() {
    // Without an injected logger a click does nothing.
    if (!eventsLogger_) return;
    // Covers all three calls, so an exception from the logger ends up in the runtime's log instead
    // of leaving the click handler.
    try {
        switch (call) {
            case Call::Event:
                eventsLogger_->LogEvent(eventType);
                break;
            case Call::Value:
                eventsLogger_->LogEventWithValue(eventType, number);
                break;
            case Call::Parameter:
                eventsLogger_->LogEventWithParameter(eventType, number);
                break;
        }
    } catch (const std::exception& error) {
        GetRuntime().GetLog().Error("showcase: the event was not logged: {}", error.what());
    }
}

}  // namespace Larkspindle::Showcase
