#pragma once
#include "engine/events/Event.h"
#include "integration/analytics/service/IAnalyticsNetwork.h"

namespace Engine {
class Log;
class Runtime;
}  // namespace Engine

namespace Integration::Analytics {

class EventBuffer;
class EventFlusher;
class FirebaseService;

/// Firebase Analytics on the service road: events wait in the network's buffer until the
/// Firebase service is initialised, then go out in arrival order. Firebase takes texts,
/// integers and floating-point numbers; other values (booleans) are left out.
class FirebaseAnalyticsNetwork : public IAnalyticsNetwork {
  public:
    /// All outlive the network; `runtime` is asked for its log.
    FirebaseAnalyticsNetwork(EventBuffer& eventBuffer, FirebaseService& firebaseService,
                             EventFlusher& eventFlusher, Engine::Runtime& runtime);

    /// Flushes the buffer once the service reports it is initialised; does not start it.
    void Init() override;
    /// Logs the event when the service is initialised, otherwise buffers it. A failure is
    /// logged and the event dropped.
    void Track(const std::string& eventName, const SharedEventParameters& parameters) override;
    /// Replays the buffer when the service is initialised.
    void FlushFirebaseEvents();

    /// The service this network logs through (its own: the binding is transient).
    FirebaseService& GetFirebaseService() { return firebaseService; }

  private:
    EventBuffer& eventBuffer;
    FirebaseService& firebaseService;
    EventFlusher& eventFlusher;
    Engine::Log& log_;
    Engine::Subscription initialized_;
};

}  // namespace Integration::Analytics
