/*
 * Sends events to the Facebook SDK, or holds them in the buffer while it is not initialised. Init
 * and each resume go through ActivateFb, which either activates the app directly or starts an
 * initialisation whose completion activates the app and then hands the buffer to the flusher.
 */
#include "integration/analytics/networks/FacebookAnalyticsNetwork.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "sdk/analytics/FacebookSdk.h"

namespace Integration::Analytics {

FacebookAnalyticsNetwork::FacebookAnalyticsNetwork(EventBuffer& eventBuffer,
                                                   EventFlusher& eventFlusher,
                                                   Core::MonoEventsBroadcaster& monoEventsBroadcaster,
                                                   Sdk::FacebookSdk& sdk, Engine::Runtime& runtime)
    : eventBuffer(eventBuffer),
      eventFlusher(eventFlusher),
      monoEventsBroadcaster(monoEventsBroadcaster),
      sdk_(sdk),
      log_(runtime.GetLog()),
      self_(std::make_shared<FacebookAnalyticsNetwork*>(this)) {}

void FacebookAnalyticsNetwork::Init() {
    ActivateFb();
    pause_ = monoEventsBroadcaster.ApplicationPause.Subscribe(
        [this](bool isPaused) { OnApplicationPause(isPaused); });
}

void FacebookAnalyticsNetwork::ActivateFb() {
    try {
        // When the SDK is already up only the activation is repeated; flushing belongs to the
        // completion path.
        if (sdk_.IsInitialized()) {
            sdk_.ActivateApp();
            return;
        }
        // The callback captures a weak reference, so it does not keep the token alive and does
        // nothing once the network is gone.
        sdk_.Init([self = std::weak_ptr<FacebookAnalyticsNetwork*>(self_)] {
            if (auto alive = self.lock()) (*alive)->OnInitComplete();
        });
    } catch (const std::exception& error) {
        log_.Error("{}", error.what());
    }
}

void FacebookAnalyticsNetwork::OnInitComplete() {
    // Completion alone does not mean success, so the state is tested again; on failure the buffer
    // is left untouched.
    if (!sdk_.IsInitialized()) {
        log_.Error("Failed initialize fb sdk");
        return;
    }
    sdk_.ActivateApp();
    FlushEvents();
}

void FacebookAnalyticsNetwork::OnApplicationPause(bool isPaused) {
    if (!isPaused) ActivateFb();
}

void FacebookAnalyticsNetwork::Track(const std::string& eventName,
                                     const SharedEventParameters& parameters) {
    if (!sdk_.IsInitialized()) {
        eventBuffer.Add(eventName, parameters);
        return;
    }
    sdk_.LogAppEvent(eventName, parameters ? *parameters : Sdk::EventParameters{});
}

void FacebookAnalyticsNetwork::FlushEvents() {
    // Track puts an event back into the buffer while the SDK is uninitialised, so a replay must
    // not begin before then.
    if (sdk_.IsInitialized()) eventFlusher.FlushEvents(eventBuffer, *this);
}

}  // namespace Integration::Analytics
