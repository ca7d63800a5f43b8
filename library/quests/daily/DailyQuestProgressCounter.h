#pragma once
#include "library/quests/events/AbstractProgressCounter.h"

namespace TorvaneCommon::Quest {

class DailyQuestsDataProvider;

/// Advances today's daily quests; a task that is not one of today's is left alone.
class DailyQuestProgressCounter final : public AbstractProgressCounter {
  public:
    /// Both outlive the counter.
    DailyQuestProgressCounter(ShowNotificationCommand& notifications,
                              DailyQuestsDataProvider& dailyQuests)
        : AbstractProgressCounter(notifications), _dailyQuestsDataProvider(dailyQuests) {}

    /// Advances the quest's progress (it keeps counting past the target and after the claim);
    /// reaching the target from below asks for a daily notification.
    void IncrementValue(const Quests::Config::TaskData& task, std::int32_t value) override;

  private:
    DailyQuestsDataProvider& _dailyQuestsDataProvider;
};

}  // namespace TorvaneCommon::Quest
