#pragma once
#include "library/quests/events/IService.h"

namespace TorvaneCommon::Quest {

/// What a host asks of the daily quests: to keep them drawn on schedule and to show them.
class IDailyQuestService : public IService {
  public:
    /// Opens the daily window with today's quests.
    virtual void ShowWindow() = 0;
};

}  // namespace TorvaneCommon::Quest
