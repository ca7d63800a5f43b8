#include "sdk/analytics/EventValue.h"

#include <fmt/format.h>

namespace Sdk {

Engine::Json ToJson(const EventParameters& parameters) {
    Engine::Json object = Engine::Json::object();
    for (const auto& [key, value] : parameters) {
        std::visit([&](const auto& v) { object[key] = v; }, value);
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
