#pragma once
#include <cstdint>

#include "library/quests/config/EventType.h"

namespace TorvaneCommon::Quest {

/// The host's entry point for game events: each advances the matching achievements first,
/// then the matching daily tasks.
class IEventsLogger {
  public:
    virtual ~IEventsLogger() = default;
    /// Advances by 1 the first achievement with this event type (failing when there is none)
    /// and every daily task with it.
    virtual void LogEvent(Quests::Config::EventType eventType) = 0;
    /// Advances by 1 every achievement and daily task with this event type whose trigger lists
    /// `parameter`; none matching is no error.
    virtual void LogEventWithParameter(Quests::Config::EventType eventType,
                                       std::int32_t parameter) = 0;
    /// Advances by `value` the first achievement with this event type (failing when there is
    /// none) and every daily task with it.
    virtual void LogEventWithValue(Quests::Config::EventType eventType, std::int32_t value) = 0;
};

}  // namespace TorvaneCommon::Quest
