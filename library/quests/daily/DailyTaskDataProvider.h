#pragma once

#include "library/quests/records/DailyQuestData.h"

namespace Engine {
class Random;
}

namespace Quests::Config {
class CategoryData;
class DailyQuestsConfig;
}  // namespace Quests::Config

namespace TorvaneCommon::Quest {

/// Draws a day's quests from the daily categories by weight.
class DailyTaskDataProvider {
  public:
    /// Both outlive the provider; `random` is the application's shared generator.
    DailyTaskDataProvider(Quests::Config::DailyQuestsConfig& config, Engine::Random& random)
        : _dailyQuestsConfig(config), random_(random) {}

    /// A new map of fresh quests (progress 0, not claimed): from each category in order, `Size`
    /// different tasks drawn by weight, in the order drawn. Fails with "Not enough tasks in the
    /// category" when a category has fewer candidates than its size, and when two categories
    /// draw the same task. `archiveQuests` (the previous day's) does not change the draw.
    Scripts::Data::DailyQuestData::Map GetTasks(
        const Scripts::Data::DailyQuestData::Map& archiveQuests);

  private:
    void DrawCategory(const Quests::Config::CategoryData& category,
                      Scripts::Data::DailyQuestData::Map& result);

    Quests::Config::DailyQuestsConfig& _dailyQuestsConfig;
    Engine::Random& random_;
};

}  // namespace TorvaneCommon::Quest
