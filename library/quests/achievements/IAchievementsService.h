#pragma once
#include "library/quests/events/IService.h"

namespace TorvaneCommon::Quest {

/// What a host asks of the achievements: to show their window.
class IAchievementsService : public IService {
  public:
    /// Opens the achievements window with every achievement.
    virtual void ShowWindow() = 0;
};

}  // namespace TorvaneCommon::Quest
