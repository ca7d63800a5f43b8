/*
 * Looks up and changes today's saved quests in place: a claim here only sets a flag in the record
 * and pays nothing. Quest claims and the day's bonus keep separate flags, so neither blocks the
 * other.
 */
#include "library/quests/daily/DailyQuestsDataProvider.h"

#include "library/quests/config/DailyQuestsConfig.h"
#include "library/quests/records/DailyQuestData.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::Quest {

using Scripts::Data::DailyQuestData;
using Scripts::Data::QuestData;

DailyQuestData& DailyQuestsDataProvider::GetData() const {
    return _dataContainer.GetData<DailyQuestData>();
}

QuestData* DailyQuestsDataProvider::TryGetDailyQuest(std::int32_t questId) const {
    return GetData().ActiveQuests.Find(questId);
}

bool DailyQuestsDataProvider::TryGetReward(std::int32_t questId) {
    QuestData* quest = TryGetDailyQuest(questId);
    if (!quest || quest->GettingReward) return false;
    quest->GettingReward = true;
    return true;
}

bool DailyQuestsDataProvider::TryGetExtraReward() {
    DailyQuestData& data = GetData();
    if (data.GettingExtraReward) return false;
    data.GettingExtraReward = true;
    data.ExtraRewardStep += 1;
    // With three entries lastIndex is 2: a step of 1 becomes 2 and stays, while a step of 2
    // becomes 3 and returns to 0.
    const auto lastIndex = static_cast<std::int32_t>(_dailyQuestsConfig.ExtraReward.size()) - 1;
    if (data.ExtraRewardStep > lastIndex) data.ExtraRewardStep = 0;
    return true;
}

}  // namespace TorvaneCommon::Quest
