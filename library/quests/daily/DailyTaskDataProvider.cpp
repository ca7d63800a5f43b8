#include "library/quests/daily/DailyTaskDataProvider.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "engine/random/Random.h"
#include "library/quests/QuestError.h"
#include "library/quests/config/DailyQuestsConfig.h"

namespace TorvaneCommon::Quest {

using Quests::Config::CategoryData;
using Quests::Config::CategoryItemData;
using Quests::Config::TaskData;
using Scripts::Data::DailyQuestData;

namespace {

constexpr const char* NotEnoughTasks = "Not enough tasks in the category";

// Draws start at 1, so a candidate can only be picked once the running sum of weights up to it
// reaches 1: a category of weights 0, 0, 5 can never give out its first two. Counting the
// different tasks that can come out tells a category that cannot fill its size, which would
// otherwise draw for ever.
std::size_t CountDrawableTasks(const CategoryData& category) {
    std::set<const TaskData*> drawable;
    std::int64_t sum = 0;
    for (const CategoryItemData& item : category.Items) {
        if (item.Weight < 0) {
            throw QuestError(fmt::format("Daily task {} has a negative weight", item.TaskData->Id));
        }
        sum += item.Weight;
        if (sum >= 1) drawable.insert(item.TaskData.get());
    }
    return drawable.size();
}

}  // namespace

DailyQuestData::Map DailyTaskDataProvider::GetTasks(const DailyQuestData::Map&) {
    DailyQuestData::Map result;
    for (const auto& category : _dailyQuestsConfig.Categories) DrawCategory(*category, result);
    return result;
}

void DailyTaskDataProvider::DrawCategory(const CategoryData& category,
                                         DailyQuestData::Map& result) {
    const auto size = static_cast<std::size_t>(std::max(0, category.Size));
    if (category.Items.size() < size || CountDrawableTasks(category) < size)
        throw QuestError(NotEnoughTasks);
    std::int64_t total = 0;
    for (const CategoryItemData& item : category.Items) total += item.Weight;

    std::vector<const TaskData*> chosen;
    while (chosen.size() < size) {
        // A whole number from 1 to the total, both included, so each candidate covers exactly
        // its weight's share of the draws. (A real number from 1 would almost never be 1 or
        // below, so the first candidate of a category would almost never come out.)
        const auto drawn =
            static_cast<std::int64_t>(random_.NextBits() % static_cast<std::uint64_t>(total)) + 1;
        std::int64_t sum = 0;
        for (const CategoryItemData& item : category.Items) {
            sum += item.Weight;
            if (drawn > sum) continue;
            // A hit on a task already chosen passes on to the next candidates.
            if (std::ranges::find(chosen, item.TaskData.get()) != chosen.end()) continue;
            chosen.push_back(item.TaskData.get());
            break;
        }
    }
    for (const TaskData* task : chosen) {
        if (result.ContainsKey(task->Id))
            throw QuestError(fmt::format("Daily task {} is drawn by two categories", task->Id));
        result.Add(task->Id, {});
    }
}

}  // namespace TorvaneCommon::Quest
