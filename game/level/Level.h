#pragma once
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace Bowling {

/// A hand-made level: the resource paths of its stages in play order (at least one).
struct Level {
    std::vector<std::string> stagesPath;

    /// The stage paths in play order.
    const std::vector<std::string>& Stages() const { return stagesPath; }

    static void DescribeFields(auto& fields) { fields.Field("stagesPath", &Level::stagesPath); }
};

}  // namespace Bowling
