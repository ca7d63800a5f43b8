/*
 * Replaces the whole list with the strings read from the JSON, keeping nothing the record held
 * before.
 */
#include "integration/remote_config/InterPlacements.h"

namespace Integration::RemoteConfig {

void from_json(const Engine::Json& json, InterPlacements& placements) {
    placements.value = json.value("value", std::vector<std::string>{});
}

}  // namespace Integration::RemoteConfig
