#pragma once
#include <limits>

namespace Integration::RemoteConfig {

/// The numbers a remote value may take, both ends included. Every remote number the game reads
/// is a duration or a count, so none is negative, and no duration is longer than a day.
struct RemoteRange {
    double lowest = 0.0;
    double highest = std::numeric_limits<double>::infinity();

    /// From no time at all to one day, in seconds.
    static constexpr RemoteRange Seconds() { return {0.0, 86400.0}; }
    /// Any count from none up to `highest`.
    static constexpr RemoteRange Count(double highest) { return {0.0, highest}; }
};

}  // namespace Integration::RemoteConfig
