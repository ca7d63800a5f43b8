#include "sdk/analytics/EventValue.h"

#include <fmt/format.h>

namespace Sdk {

Engine::Json ToJson(const EventParameters& parameters) {
    Engine::Json object = Engine::Json::object();
    for (const auto& entry : parameters) {
        // A named reference, not a structured binding: lambdas may not capture those in every
        // compiler the project builds with (clang 14 for the fuzz targets).
        const auto& key = entry.first;
        std::visit([&](const auto& v) { object[key] = v; }, entry.second);
    }
    return object;
}

std::string ToText(const EventValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

}  // namespace Sdk
