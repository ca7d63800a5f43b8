#pragma once
#include <nlohmann/json.hpp>

namespace Engine {

/// JSON document with members kept in file order.
using Json = nlohmann::ordered_json;

}  // namespace Engine
