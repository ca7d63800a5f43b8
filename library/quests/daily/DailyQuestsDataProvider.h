#pragma once
#include <cstdint>

#include "library/quests/records/QuestData.h"

namespace Quests::Config {
class DailyQuestsConfig;
}

namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace TorvaneCommon::Quest {

namespace Scripts::Data {
class DailyQuestData;
}

/// Reads and changes the saved daily quests (`DailyQuestData`), fetched from the container on
/// every call because a load replaces the record.
class DailyQuestsDataProvider {
  public:
    /// Both outlive the provider; the container holds `DailyQuestData`.
    DailyQuestsDataProvider(SaveSystem::DataContainer& dataContainer,
                            Quests::Config::DailyQuestsConfig& config)
        : _dataContainer(dataContainer), _dailyQuestsConfig(config) {}

    /// The current record.
    Scripts::Data::DailyQuestData& GetData() const;
    /// The saved state of today's quest `questId`, or nullptr when it is not one of today's.
    /// Valid until today's quests are drawn again.
    Scripts::Data::QuestData* TryGetDailyQuest(std::int32_t questId) const;
    /// Marks today's quest `questId` as claimed; false when it is not one of today's or was
    /// claimed already. The progress is not looked at: the window offers only completed
    /// quests.
    bool TryGetReward(std::int32_t questId);
    /// Marks the day's bonus as claimed and moves on to the next bonus entry (back to the first
    /// after the last); false when it was claimed already. The quests are not looked at: the
    /// window offers the bonus only when all are complete.
    bool TryGetExtraReward();

  private:
    SaveSystem::DataContainer& _dataContainer;
    Quests::Config::DailyQuestsConfig& _dailyQuestsConfig;
};

}  // namespace TorvaneCommon::Quest
