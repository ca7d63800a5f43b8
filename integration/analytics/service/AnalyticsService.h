#pragma once
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "integration/analytics/service/IAnalyticsService.h"

namespace Engine {
class Log;
class Runtime;
}  // namespace Engine

namespace Integration::Analytics {

class CommonParametersProvider;
class EventBuffer;
class EventFlusher;

/// The service road's facade. Every event it is given goes to every network with the common
/// parameters in front of its own (its own win on a shared key), built at once so that time,
/// session and seconds are those of the moment it happened. Until the advertising identifier
/// has arrived and the networks are initialised the events wait in the facade's buffer; the
/// flush fills in the identifier, which belongs to the device rather than to the moment.
class AnalyticsService : public IAnalyticsService {
  public:
    /// Starts resolving the common parameters (advertising identifier and geolocation) at once.
    /// `networks` excludes the facade; all references outlive it.
    AnalyticsService(std::vector<IAnalyticsNetwork*> networks, EventBuffer& eventBuffer,
                     CommonParametersProvider& commonParametersProvider,
                     EventFlusher& eventFlusher, Engine::Runtime& runtime);
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    /// Initialises every network once and starts the Firebase SDK's dependency check; later
    /// calls do nothing.
    void Init() override;
    /// Builds the event's parameters now and sends them to every network, or buffers them
    /// while the facade is not ready. `parameters` may be null.
    void Track(const std::string& eventName, const SharedEventParameters& parameters) override;
    /// The advertising identifier has arrived: the facade is ready once initialised.
    void OnInitParameters();
    /// Sends the buffered events to every network when the facade is ready.
    void FlushEvents();

    /// True once the common parameters are resolved and the networks initialised.
    bool IsReady() const { return isAnalyticsReady && initialized_; }
    /// Events waiting for readiness.
    size_t BufferedCount() const;

  private:
    /// Hands each event to every network; a network that fails is logged and the others
    /// still get the event.
    class AllNetworks : public IAnalyticsNetwork {
      public:
        AllNetworks(std::vector<IAnalyticsNetwork*> networks, Engine::Log& log)
            : networks_(std::move(networks)), log_(log) {}
        void Init() override;
        void Track(const std::string& eventName, const SharedEventParameters& parameters) override;
        const std::vector<IAnalyticsNetwork*>& List() const { return networks_; }

      private:
        std::vector<IAnalyticsNetwork*> networks_;
        Engine::Log& log_;
    };

    void StartFirebase();

    AllNetworks networks;
    EventBuffer& eventBuffer;
    EventFlusher& eventFlusher;
    CommonParametersProvider& commonParametersProvider;
    bool isAnalyticsReady = false;
    bool initialized_ = false;
    Engine::Subscription initParameters_;
};

}  // namespace Integration::Analytics
