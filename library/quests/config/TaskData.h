#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "library/quests/config/ConditionData.h"
#include "library/quests/config/MetaData.h"
#include "library/quests/config/RewardData.h"
#include "library/quests/config/TriggerData.h"

namespace Quests::Config {

/// One achievement or daily task. Its parts are assets of their own, so tasks share them by
/// reference. An achievement has one stage per `ConditionData` entry, paid by the `RewardData`
/// entry of the same index; a daily task uses the first entry of each.
class TaskData : public Engine::Asset {
  public:
    /// Identity and key of the saved progress; unique among achievements and among daily tasks.
    std::int32_t Id = 0;
    std::shared_ptr<Config::MetaData> MetaData;
    std::shared_ptr<Config::TriggerData> TriggerData;
    /// One target per stage.
    std::vector<std::shared_ptr<Config::ConditionData>> ConditionData;
    /// One reward per stage.
    std::vector<std::shared_ptr<Config::RewardData>> RewardData;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("Id", &TaskData::Id);
        fields.Field("MetaData", &TaskData::MetaData);
        fields.Field("TriggerData", &TaskData::TriggerData);
        fields.Field("ConditionData", &TaskData::ConditionData);
        fields.Field("RewardData", &TaskData::RewardData);
    }

    /// Number of stages (condition entries).
    int StageCount() const { return static_cast<int>(ConditionData.size()); }
    /// `stage` held within 0 and the last stage index: a finished achievement keeps measuring
    /// against its last target.
    int ClampStage(int stage) const;
    /// Target of `stage`, clamped as above.
    std::int32_t TargetOf(int stage) const;
    /// The description with "{0}" replaced by the target of `stage`, clamped as above.
    std::string DescriptionOf(int stage) const;
    /// Reward of exactly `stage`; fails when the task has no reward at that index.
    const Config::RewardData& RewardOf(int stage) const;

    /// What keeps the task from being used (a missing part, a stage without reward, a target
    /// below 1), or an empty text.
    std::string FindProblem() const;
};

}  // namespace Quests::Config
