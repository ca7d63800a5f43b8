#pragma once
#include <string>
#include <string_view>

namespace Sdk {

/// A key as the stand-ins write it down: its last four characters only, so a log line shows
/// which key was used without giving it away. Empty for no key.
std::string MaskKey(std::string_view key);

}  // namespace Sdk
