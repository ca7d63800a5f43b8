#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// The one rule for addresses the game may fetch or open: absolute http or https addresses with
/// a host. Everything else (file:, javascript:, data:, intent:, bare paths, ...) is refused, so
/// that designer or remote text can never make the game read local files or run script.
class WebAddress {
  public:
    /// True for a well-formed http:// or https:// address with a host and no control characters.
    static bool IsAllowed(std::string_view address);
    /// True for an allowed address whose host is this machine: "localhost", 127.0.0.0/8 or ::1.
    static bool IsLoopback(std::string_view address);
    /// `address` without its user name, password, query and fragment: what a log line may show
    /// of it, since keys and tokens travel in those parts.
    static std::string ForLog(std::string_view address);
};

}  // namespace Engine
