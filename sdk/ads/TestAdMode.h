#pragma once
#include <optional>
#include <string_view>

namespace Sdk {

/// How the test-ad network answers: every request filled; nothing to fill; loads that fill but
/// shows that fail; or filled, with a rewarded video's reward arriving after its close.
enum class TestAdMode { Fill, NoFill, Fail, Late };

/// "fill", "nofill", "fail" or "late".
std::string_view ToText(TestAdMode mode);
/// The mode of one of those texts, or nothing.
std::optional<TestAdMode> ParseTestAdMode(std::string_view text);

}  // namespace Sdk
