#pragma once
#include <cstdint>

#include "library/quests/records/AchievementData.h"

namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace TorvaneCommon::Quest {

/// Reads and changes the saved achievements (`AchievementsData`), fetched from the container on
/// every call because a load replaces the record.
class AchievementDataProvider {
  public:
    /// `dataContainer` outlives the provider and holds `AchievementsData`.
    explicit AchievementDataProvider(SaveSystem::DataContainer& dataContainer)
        : _dataContainer(dataContainer) {}

    /// The saved record of `achievementId`, or nullptr when it has none. Valid until the next
    /// record is added.
    Scripts::Data::AchievementData* TryGetAchievement(std::int32_t achievementId) const;
    /// Adds the record of `achievementId`; fails with "Achievement : <id> already exist" when it
    /// has one. Returns the stored record (valid until the next one is added).
    Scripts::Data::AchievementData& AddAchievement(std::int32_t achievementId,
                                                   Scripts::Data::AchievementData data);

  private:
    SaveSystem::DataContainer& _dataContainer;
};

}  // namespace TorvaneCommon::Quest
