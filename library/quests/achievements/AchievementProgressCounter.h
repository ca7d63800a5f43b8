#pragma once
#include "library/quests/events/AbstractProgressCounter.h"

namespace TorvaneCommon::Quest {

class AchievementDataProvider;

/// Advances achievements; a record is made for an achievement on its first event.
class AchievementProgressCounter final : public AbstractProgressCounter {
  public:
    /// Both outlive the counter.
    AchievementProgressCounter(ShowNotificationCommand& notifications,
                               AchievementDataProvider& achievements)
        : AbstractProgressCounter(notifications), _achievementDataProvider(achievements) {}

    /// Advances the current stage's progress; reaching the stage's target (from below) asks
    /// for an achievement notification at that stage.
    void IncrementValue(const Quests::Config::TaskData& task, std::int32_t value) override;

  private:
    AchievementDataProvider& _achievementDataProvider;
};

}  // namespace TorvaneCommon::Quest
