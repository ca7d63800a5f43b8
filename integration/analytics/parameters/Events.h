#pragma once

namespace Integration::Analytics {

/// Names of the service road's own events.
struct Events {
    static constexpr const char* SessionStart = "session_start";
    static constexpr const char* SessionEnd = "session_end";
};

}  // namespace Integration::Analytics
