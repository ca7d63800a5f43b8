#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "session_start": sent when the game's own analytics session starts.
class SessionStart final : public CustomEvent {
  public:
    SessionStart() : CustomEvent("SessionStart") {}
};

}  // namespace Integration::Analytics
