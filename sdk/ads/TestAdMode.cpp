/*
 * Converts modes to and from text through one table, so both directions agree; a new mode needs an
 * entry and a larger array size.
 */
#include "sdk/ads/TestAdMode.h"

#include <array>
#include <utility>

namespace Sdk {

namespace {
constexpr std::array<std::pair<TestAdMode, std::string_view>, 4> Names{{
    {TestAdMode::Fill, "fill"},
    {TestAdMode::NoFill, "nofill"},
    {TestAdMode::Fail, "fail"},
    {TestAdMode::Late, "late"},
}};
}  // namespace

std::string_view ToText(TestAdMode mode) {
    for (const auto& [value, name] : Names) {
        if (value == mode) return name;
    }
    return "fill";
}

// The match is exact and case-sensitive: "late" parses, "Late" gives nothing.
std::optional<TestAdMode> ParseTestAdMode(std::string_view text) {
    for (const auto& [value, name] : Names) {
        if (name == text) return value;
    }
    return std::nullopt;
}

}  // namespace Sdk
