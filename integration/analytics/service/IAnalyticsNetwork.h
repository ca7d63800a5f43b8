#pragma once
#include <memory>
#include <string>

#include "sdk/analytics/EventValue.h"

namespace Integration::Analytics {

/// An event's parameters, shared rather than copied: a buffered event holds the very map its
/// sender passed. Null when the event has none.
using SharedEventParameters = std::shared_ptr<Sdk::EventParameters>;

/// One analytics service the service road reports to.
class IAnalyticsNetwork {
  public:
    virtual ~IAnalyticsNetwork() = default;
    /// Prepares the network; called once before the first event.
    virtual void Init() = 0;
    /// Reports one event, or keeps it until the network's SDK is ready.
    virtual void Track(const std::string& eventName, const SharedEventParameters& parameters) = 0;
};

}  // namespace Integration::Analytics
