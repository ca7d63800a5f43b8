#pragma once
#include <cstdint>
#include <string>

#include "engine/resources/Asset.h"

namespace Quests::Config {

/// A task's texts: a designer label and the displayed description.
class MetaData : public Engine::Asset {
  public:
    /// Designer label, never displayed.
    std::string Name;
    /// Display text; every "{0}" stands for the current stage's target.
    std::string Description;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("Name", &MetaData::Name);
        fields.Field("Description", &MetaData::Description);
    }

    /// `Description` with every "{0}" replaced by `target`; other braces are kept as written.
    std::string FormatDescription(std::int32_t target) const;
};

}  // namespace Quests::Config
