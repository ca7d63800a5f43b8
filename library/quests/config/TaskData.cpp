/*
 * Answers stage questions about a task and checks its parts. Targets and descriptions go through
 * ClampStage, whereas rewards need an exact index. FindProblem reports the first gap it meets, and
 * a task that passes it has what the other methods dereference.
 */
#include "library/quests/config/TaskData.h"

#include <algorithm>

#include <fmt/format.h>

#include "library/quests/QuestError.h"

namespace Quests::Config {

int TaskData::ClampStage(int stage) const {
    // With three stages, stage 3 is held at 2. The inner max keeps the upper bound at 0 for a task
    // without stages, since std::clamp needs ordered bounds.
    return std::clamp(stage, 0, std::max(0, StageCount() - 1));
}

std::int32_t TaskData::TargetOf(int stage) const {
    return ConditionData.at(static_cast<std::size_t>(ClampStage(stage)))->Value;
}

std::string TaskData::DescriptionOf(int stage) const {
    return MetaData->FormatDescription(TargetOf(stage));
}

const Config::RewardData& TaskData::RewardOf(int stage) const {
    // Not clamped, so a finished achievement cannot be paid its last reward again.
    if (stage < 0 || stage >= static_cast<int>(RewardData.size())) {
        throw TorvaneCommon::Quest::QuestError(
            fmt::format("Task {} has no reward for stage {}", Id, stage));
    }
    return *RewardData[static_cast<std::size_t>(stage)];
}

std::string TaskData::FindProblem() const {
    const std::string where = fmt::format("task {} ({}): ", Id, GetName());
    if (!MetaData) return where + "no MetaData";
    if (!TriggerData) return where + "no TriggerData";
    if (ConditionData.empty()) return where + "no ConditionData";
    // Equal sizes let the loop below index both lists with one counter.
    if (RewardData.size() != ConditionData.size())
        return where + "needs one RewardData entry per ConditionData entry";
    for (std::size_t stage = 0; stage < ConditionData.size(); ++stage) {
        if (!ConditionData[stage]) return where + fmt::format("ConditionData {} is empty", stage);
        if (ConditionData[stage]->Value < 1)
            return where + fmt::format("the target of stage {} is below 1", stage);
        if (!RewardData[stage]) return where + fmt::format("RewardData {} is empty", stage);
    }
    return {};
}

}  // namespace Quests::Config
