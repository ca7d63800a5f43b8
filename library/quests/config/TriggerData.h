#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/OptionalFieldCodec.h"
#include "library/quests/config/EventType.h"

namespace Quests::Config {

/// Which events advance a task, and how.
class TriggerData : public Engine::Asset {
  public:
    Config::EventType EventType = Config::EventType::CompleteAchievement;
    /// True: an event sets the progress to its value; false: the value is added.
    bool Rewrite = false;
    /// For events with a parameter, the parameter values that count; absent on tasks that
    /// parameterised events never advance.
    std::optional<std::vector<std::int32_t>> Parameters;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("EventType", &TriggerData::EventType);
        fields.Field("Rewrite", &TriggerData::Rewrite);
        fields.Field("Parameters", &TriggerData::Parameters);
    }

    /// True when the `Parameters` list is present and holds `parameter`.
    bool ListsParameter(std::int32_t parameter) const;
};

}  // namespace Quests::Config
