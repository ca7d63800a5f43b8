#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace TorvaneCommon::Analytics {

/// The shared library's own analytics: its modules report through it, and the host decides
/// where the events go.
class IAnalytics {
  public:
    /// A parameter's value.
    using Value = std::variant<std::int32_t, std::int64_t, double, bool, std::string>;
    /// Parameters in the order they were added.
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~IAnalytics() = default;
    /// Starts the analytics.
    virtual void Init() = 0;
    /// Reports the event `eventName` with `parameters`.
    virtual void Track(const std::string& eventName, const Parameters& parameters) = 0;
    /// Told when the application is paused or resumed.
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace TorvaneCommon::Analytics
