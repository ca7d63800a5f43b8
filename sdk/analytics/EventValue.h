#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/resources/Json.h"

namespace Sdk {

/// A value of an analytics event parameter.
using EventValue = std::variant<int, std::int64_t, float, double, bool, std::string>;

/// Event parameters in the order they were first set.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

/// The parameters as a JSON object, in order.
Engine::Json ToJson(const EventParameters& parameters);
/// A value as the text analytics dashboards show ("12", "revive", "true").
std::string ToText(const EventValue& value);

}  // namespace Sdk
