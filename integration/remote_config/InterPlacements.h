#pragma once
#include <string>
#include <vector>

#include "engine/resources/Json.h"

namespace Integration::RemoteConfig {

/// The placements that may show an interstitial; remotely a JSON text {"value": [...]}.
struct InterPlacements {
    std::vector<std::string> value;
};

/// Reads {"value": [...]}; a missing member leaves the list empty, any other shape throws
/// nlohmann's type error.
void from_json(const Engine::Json& json, InterPlacements& placements);

}  // namespace Integration::RemoteConfig
