/*
 * Finds and adds achievement records in the save data, fetched from the container on each call.
 * Adding an id that already exists throws, so stored progress is not overwritten.
 */
#include "library/quests/achievements/AchievementDataProvider.h"

#include <fmt/format.h>

#include "library/quests/QuestError.h"
#include "library/quests/records/AchievementsData.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::Quest {

using Scripts::Data::AchievementData;
using Scripts::Data::AchievementsData;

AchievementData* AchievementDataProvider::TryGetAchievement(std::int32_t achievementId) const {
    return _dataContainer.GetData<AchievementsData>().Achievements.Find(achievementId);
}

AchievementData& AchievementDataProvider::AddAchievement(std::int32_t achievementId,
                                                         AchievementData data) {
    AchievementsData::Map& achievements = _dataContainer.GetData<AchievementsData>().Achievements;
    if (achievements.ContainsKey(achievementId))
        throw QuestError(fmt::format("Achievement : {} already exist", achievementId));
    achievements.Add(achievementId, data);
    // Looked up again so the caller gets the stored record, whose changes reach the save data, and
    // not the parameter, which ends with this call.
    return *achievements.Find(achievementId);
}

}  // namespace TorvaneCommon::Quest
