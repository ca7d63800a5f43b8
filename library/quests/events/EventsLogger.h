#pragma once
#include "library/quests/events/IEventsLogger.h"

namespace Quests::Config {
class AchievementsConfig;
class DailyQuestsConfig;
}  // namespace Quests::Config

namespace TorvaneCommon::Quest {

class AchievementProgressCounter;
class DailyQuestProgressCounter;

/// Turns game events into progress: achievements through their counter, then every daily
/// candidate through the daily counter (which leaves tasks that are not today's alone).
class EventsLogger final : public IEventsLogger {
  public:
    /// Everything outlives the logger.
    EventsLogger(DailyQuestProgressCounter& dailyCounter,
                 AchievementProgressCounter& achievementCounter,
                 Quests::Config::AchievementsConfig& achievements,
                 Quests::Config::DailyQuestsConfig& dailyQuests)
        : _dailyQuestProgressCounter(dailyCounter),
          _achievementProgressCounter(achievementCounter),
          _achievementsConfig(achievements),
          _dailyQuestsConfig(dailyQuests) {}

    void LogEvent(Quests::Config::EventType eventType) override;
    void LogEventWithParameter(Quests::Config::EventType eventType,
                               std::int32_t parameter) override;
    void LogEventWithValue(Quests::Config::EventType eventType, std::int32_t value) override;

  private:
    DailyQuestProgressCounter& _dailyQuestProgressCounter;
    AchievementProgressCounter& _achievementProgressCounter;
    Quests::Config::AchievementsConfig& _achievementsConfig;
    Quests::Config::DailyQuestsConfig& _dailyQuestsConfig;
};

}  // namespace TorvaneCommon::Quest
