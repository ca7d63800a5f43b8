#pragma once
#include <memory>

#include "engine/events/Event.h"
#include "integration/analytics/service/IAnalyticsNetwork.h"

namespace Core {
class MonoEventsBroadcaster;
}
namespace Engine {
class Log;
class Runtime;
}  // namespace Engine
namespace Sdk {
class FacebookSdk;
}

namespace Integration::Analytics {

class EventBuffer;
class EventFlusher;

/// Facebook app events on the service road: events wait in the network's buffer until the SDK
/// has initialised, then go out in arrival order. The app is activated at start and on every
/// resume; a failed initialisation is retried at the next resume.
class FacebookAnalyticsNetwork : public IAnalyticsNetwork {
  public:
    /// All outlive the network; `runtime` is asked for its log.
    FacebookAnalyticsNetwork(EventBuffer& eventBuffer, EventFlusher& eventFlusher,
                             Core::MonoEventsBroadcaster& monoEventsBroadcaster,
                             Sdk::FacebookSdk& sdk, Engine::Runtime& runtime);

    /// Activates the app (initialising the SDK first when needed) and listens for resumes.
    void Init() override;
    /// Logs the app event when the SDK is initialised, otherwise buffers it.
    void Track(const std::string& eventName, const SharedEventParameters& parameters) override;
    /// Activates the app, or initialises the SDK, then activates and flushes.
    void ActivateFb();
    /// Replays the buffer when the SDK is initialised.
    void FlushEvents();

  private:
    void OnApplicationPause(bool isPaused);
    void OnInitComplete();

    EventBuffer& eventBuffer;
    EventFlusher& eventFlusher;
    Core::MonoEventsBroadcaster& monoEventsBroadcaster;
    Sdk::FacebookSdk& sdk_;
    Engine::Log& log_;
    Engine::Subscription pause_;
    // An initialisation that completes after the network has gone finds this token expired.
    std::shared_ptr<FacebookAnalyticsNetwork*> self_;
};

}  // namespace Integration::Analytics
