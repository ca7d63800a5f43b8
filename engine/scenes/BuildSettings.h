#pragma once
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace Engine {

/// The scenes a build contains, by name; a scene's build index is its position here.
/// Read from "Scenes/BuildSettings".
class BuildSettings : public Asset {
  public:
    static constexpr const char* ResourcePath = "Scenes/BuildSettings";

    std::vector<std::string> scenes;

    static void DescribeFields(auto& fields) { fields.Field("scenes", &BuildSettings::scenes); }

    /// Build index of `name`, or -1.
    int IndexOf(const std::string& name) const;
};

}  // namespace Engine
