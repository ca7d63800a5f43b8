#pragma once
#include <string>

#include "integration/analytics/events/CustomEvent.h"

namespace Integration::Analytics {

/// Event "level_start": sent when a level has been built.
class LevelStart final : public CustomEvent {
  public:
    LevelStart() : CustomEvent("LevelStart") {}
};

}  // namespace Integration::Analytics
