/*
 * Merges each event with the common parameters and sends it to the networks, or buffers it until
 * both conditions of readiness hold. The identifier's arrival and Init may come in either order;
 * each sets its own flag and then tries a flush, so the later one releases the buffer. Flushing
 * goes through AllNetworks, the same fan-out that live events use.
 */
#include "integration/analytics/service/AnalyticsService.h"

#include <algorithm>
#include <exception>

#include "engine/core/Runtime.h"
#include "integration/analytics/networks/FirebaseAnalyticsNetwork.h"
#include "integration/analytics/networks/FirebaseService.h"
#include "integration/analytics/parameters/CommonParametersProvider.h"
#include "integration/analytics/parameters/Parameters.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"

namespace Integration::Analytics {

namespace {

/// Sets `key` in `parameters`: in place when present, at the end otherwise.
void SetParameter(Sdk::EventParameters& parameters, const std::string& key,
                  const Sdk::EventValue& value) {
    auto it = std::find_if(parameters.begin(), parameters.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it != parameters.end()) {
        it->second = value;
    } else {
        parameters.emplace_back(key, value);
    }
}

}  // namespace

void AnalyticsService::AllNetworks::Init() {
    for (IAnalyticsNetwork* network : networks_) network->Init();
}

void AnalyticsService::AllNetworks::Track(const std::string& eventName,
                                          const SharedEventParameters& parameters) {
    for (IAnalyticsNetwork* network : networks_) {
        // Caught per network, so that one failure does not skip the rest. It also keeps such
        // errors from EventFlusher, which would otherwise stop before removing anything and, on
        // the next flush, repeat events already delivered.
        try {
            network->Track(eventName, parameters);
        } catch (const std::exception& error) {
            log_.Error("{0} : {1}", eventName, error.what());
        }
    }
}

AnalyticsService::AnalyticsService(std::vector<IAnalyticsNetwork*> networks,
                                   EventBuffer& eventBuffer,
                                   CommonParametersProvider& commonParametersProvider,
                                   EventFlusher& eventFlusher, Engine::Runtime& runtime)
    : networks(std::move(networks), runtime.GetLog()),
      eventBuffer(eventBuffer),
      eventFlusher(eventFlusher),
      commonParametersProvider(commonParametersProvider) {
    // Subscribed before the fetch below, so that the answer cannot be missed however soon it
    // comes.
    initParameters_ =
        commonParametersProvider.OnInitParameters.Subscribe([this] { OnInitParameters(); });
    commonParametersProvider.FetchAdvertisingIdentifier();
    commonParametersProvider.ResolveGeolocation();
}

void AnalyticsService::Init() {
    if (initialized_) return;
    initialized_ = true;
    networks.Init();
    StartFirebase();
    // Needed when the identifier arrived before Init: the flush in OnInitParameters returned early
    // then, and that event may not be raised again.
    FlushEvents();
}

// Firebase is the one SDK that nobody else starts: AppsFlyer and AppMetrica start with the
// integration start-up and Facebook starts itself. Its network listens for readiness from
// its Init on, so the check begins only after every network is initialised.
void AnalyticsService::StartFirebase() {
    for (IAnalyticsNetwork* network : networks.List()) {
        // The cast gives null for the other networks, which are skipped.
        if (auto* firebase = dynamic_cast<FirebaseAnalyticsNetwork*>(network)) {
            firebase->GetFirebaseService().Init();
        }
    }
}

void AnalyticsService::Track(const std::string& eventName,
                             const SharedEventParameters& parameters) {
    // A fresh map for each call, so the merge never alters the caller's. For example, an event
    // with its own "country" replaces the value in sixth place, while a key not among the nine
    // common ones is appended as the tenth.
    auto event = std::make_shared<Sdk::EventParameters>(
        commonParametersProvider.GetCommonParameters(eventName));
    if (parameters) {
        for (const auto& [key, value] : *parameters) SetParameter(*event, key, value);
    }
    if (!IsReady()) {
        eventBuffer.Add(eventName, event);
        return;
    }
    networks.Track(eventName, event);
}

void AnalyticsService::OnInitParameters() {
    isAnalyticsReady = true;
    FlushEvents();
}

void AnalyticsService::FlushEvents() {
    if (!IsReady()) return;
    // The buffer is exposed as const, but its items share ownership of mutable maps, so the
    // identifier can be written in place. Track creates each map it buffers, so the pointers it
    // adds are not null.
    for (const EventBuffer::HolderItem& item : eventBuffer.Buffer()) {
        SetParameter(*item.Parameters, Parameters::DeviceIdfa,
                     commonParametersProvider.AdvertisingId());
    }
    eventFlusher.FlushEvents(eventBuffer, networks);
}

size_t AnalyticsService::BufferedCount() const {
    return eventBuffer.Buffer().size();
}

}  // namespace Integration::Analytics
