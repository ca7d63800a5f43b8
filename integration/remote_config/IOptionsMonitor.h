#pragma once
#include "engine/events/Event.h"
#include "integration/remote_config/OptionsUpdateArgs.h"

namespace Integration::RemoteConfig {

/// An options record kept up to date, and the news of each refresh.
template <class TOptions>
class IOptionsMonitor {
  public:
    using UpdatedEvent = Engine::Event<IOptionsMonitor&, const OptionsUpdateArgs&>;

    virtual ~IOptionsMonitor() = default;
    /// The record as last refreshed.
    virtual const TOptions& CurrentValue() const = 0;
    /// Raised after each refresh, with the monitor as sender.
    virtual UpdatedEvent& OnUpdated() = 0;
};

}  // namespace Integration::RemoteConfig
