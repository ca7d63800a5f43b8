#pragma once
#include <cstdint>
#include <limits>

#include "integration/remote_config/InterPlacements.h"
#include "integration/remote_config/RemoteOptionsAttribute.h"
#include "integration/remote_config/RemoteRange.h"

namespace Integration::RemoteConfig {

/// Remotely tuned interstitial options, published by its options monitor for the consumers to
/// come (nothing reads it yet). Remote keys: "RemoteConfig." and the member's name.
struct RemoteConfig : RemoteOptionsAttribute {
    ::Integration::RemoteConfig::InterPlacements InterPlacements;
    std::int64_t InterTimeout = 1;
    std::int64_t RewardTimeout = 1;
    std::int32_t MaxIntersPerSession = std::numeric_limits<std::int32_t>::max();

    /// The record's public members in declaration order, as the monitor fills them, each number
    /// with the range a remote value of it must keep to.
    static void DescribeOptions(auto& options) {
        options.Property("InterPlacements", &RemoteConfig::InterPlacements);
        options.Property("InterTimeout", &RemoteConfig::InterTimeout, RemoteRange::Seconds());
        options.Property("RewardTimeout", &RemoteConfig::RewardTimeout, RemoteRange::Seconds());
        options.Property("MaxIntersPerSession", &RemoteConfig::MaxIntersPerSession,
                         RemoteRange::Count(std::numeric_limits<std::int32_t>::max()));
    }
};

}  // namespace Integration::RemoteConfig
